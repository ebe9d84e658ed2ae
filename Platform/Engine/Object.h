#pragma once
// The base of every engine object (game objects and components) and the handle that
// refers to one without owning it.
//
// Engine objects are reference counted (std::shared_ptr). Destroy makes an object dead at
// once; the engine frees it at the end of the frame or when its last reference goes,
// whichever is later. A dead object gets no more callbacks, and engine calls on it do nothing.

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Platform {

// Use of a reference whose object is missing or dead.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return !mDead; }

    // An object that a task running on this one must keep alive too (a component's game object).
    virtual Object* Holder() { return nullptr; }

protected:
    Object() = default;

private:
    friend struct Lifecycle;
    friend class GameObject;
    bool mDead = false;
};

template <typename T> bool IsAlive(const std::shared_ptr<T>& object) { return object && object->IsAlive(); }

// A non-owning reference to an engine object (scene data fields, singletons' instances).
// It is true only while its object exists and is alive.
template <typename T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Handle(const std::shared_ptr<U>& object) : mObject(object) {}

    // The object, or none when it is missing or dead.
    std::shared_ptr<T> Get() const {
        auto object = mObject.lock();
        return object && object->IsAlive() ? object : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }

    // Keeps the object referenced for the rest of the expression.
    class Pin {
    public:
        explicit Pin(std::shared_ptr<T> object) : mPinned(std::move(object)) {}
        T* operator->() const { return mPinned.get(); }

    private:
        std::shared_ptr<T> mPinned;
    };
    // Throws MissingReferenceError when the object is missing or dead.
    Pin operator->() const {
        auto object = Get();
        if (!object) throw MissingReferenceError("The referenced object has been destroyed or was never set.");
        return Pin(std::move(object));
    }

private:
    std::weak_ptr<T> mObject;
};

}  // namespace Platform
