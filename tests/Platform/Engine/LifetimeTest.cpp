/*
 * Runs engine frames by hand to pin down when objects, components and coroutines die and when
 * their memory goes. Walker is the probe: its Start launches a walk that counts the frames it
 * resumes in. Weak pointers tell whether something is freed, handles and IsAlive whether it is
 * destroyed, so the tests drop their own strong pointers before they expect an expiry.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Tasks/Awaitables.h"
#include "tests/Support/EngineFixture.h"

using namespace Platform;

namespace {

class Walker : public Component {
public:
    int steps = 0;
    bool finished = false;
    std::weak_ptr<Walker>* self = nullptr;

    // A member coroutine: keeps this component and its object until it ends.
    Task<void> Walk(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Suspends before counting, so steps is the number of resumptions: Walk(5) stands at 0
            // until its first one.
            co_await NextFrame();
            ++steps;
            gameObject().localPosition.x += 1;
        }
        finished = true;
    }

protected:
    void Start() override { Forget(Walk(5)); }
};

using Lifetime = TestSupport::EngineFixture;

}  // namespace

TEST_F(Lifetime, SuspendedMemberCoroutineOutlivesItsUnloadedScene) {
    std::weak_ptr<Walker> walker;
    std::weak_ptr<GameObject> object;
    SceneManager::Register("Walk", [&] {
        auto go = GameObject::Create("walker");
        walker = go->AddComponent<Walker>();
        object = go;
    });
    SceneManager::Register("Empty", [] {});
    StartScene("Walk");
    Frames(2);
    StartScene("Empty");
    {
        // The lock is itself a strong pointer; the block ends it, or the expiry expected below
        // could not come true.
        auto held = walker.lock();
        ASSERT_TRUE(held) << "the coroutine holds it";
        EXPECT_FALSE(held->IsAlive());
    }
    Frames(5);
    EXPECT_TRUE(walker.expired()) << "freed when the coroutine ended";
    EXPECT_TRUE(object.expired());
}

TEST_F(Lifetime, DestroyIsImmediateAndFreesAtFrameEnd) {
    auto go = GameObject::Create("a");
    auto child = GameObject::Create("b", go.get());
    auto walker = child->AddComponent<Walker>();
    std::weak_ptr<GameObject> weakChild = child;
    Handle<Walker> handle = walker;
    // Only non-owning references to the child remain here; from now on its parent keeps it.
    child.reset();
    walker.reset();
    EXPECT_TRUE(handle);
    Destroy(*go);
    EXPECT_FALSE(handle) << "dead at once";
    EXPECT_FALSE(weakChild.expired()) << "not freed before the frame ends";
    EXPECT_TRUE(go->children().size() == 1);
    go.reset();
    Frames();
    EXPECT_TRUE(weakChild.expired());
    EXPECT_THROW(handle->steps++, MissingReferenceError);
}

TEST_F(Lifetime, ADestroyedChildHeldPastItsParentsFreeingHasNoParent) {
    auto parent = GameObject::Create("parent");
    parent->localPosition = {5, 0, 0};
    auto child = GameObject::Create("child", parent.get());
    child->localPosition = {1, 0, 0};
    Destroy(*child);
    EXPECT_EQ(child->parent(), nullptr) << "detached at once";
    Destroy(*parent);
    parent.reset();
    Frames();  // frees the parent; the child is still held here, as a task would hold it
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(&child->root(), child.get());
    // The child's own 1, not 6: the parent's 5 no longer counts.
    EXPECT_FLOAT_EQ(child->position().x, 1);
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(Lifetime, DestroyingAComponentKeepsItsObject) {
    auto go = GameObject::Create("a");
    auto walker = go->AddComponent<Walker>();
    Destroy(*walker);
    EXPECT_EQ(go->GetComponent<Walker>(), nullptr);
    EXPECT_TRUE(go->IsAlive());
    Frames();
    // The test's pointer keeps the destroyed component, which still reaches its object until that
    // is freed too.
    EXPECT_NO_THROW(walker->gameObject());
    Destroy(*go);
    go.reset();
    Frames();
    EXPECT_THROW(walker->gameObject(), MissingReferenceError);
}

TEST_F(Lifetime, ShutdownUnwindsTasksThatNeverResume) {
    auto go = GameObject::Create("a");
    auto walker = go->AddComponent<Walker>();
    Forget(walker->Walk(1000));
    // The pointer is a parameter because parameters are copied into the coroutine's frame; a
    // capture would die with the temporary lambda at the end of this statement.
    Forget([](std::shared_ptr<GameObject> held) -> Task<void> {
        co_await WaitUntil([] { return false; });
        held->SetName("never");
    }(go));
    // The direct walk resumes in frames 1, 2 and 3; the one from Start, begun in frame 1, in
    // frames 2 and 3.
    Frames(3);
    // The fixture's shutdown cancels both; the sanitizer run proves nothing leaks.
    EXPECT_EQ(walker->steps, 3 + 2);  // its own Start began a second walk in frame 1
}
