#pragma once
// The editor's model: the story and chapter being edited and the board under edit.

#include <memory>
#include <string>

#include "Cores/Observers/Subject.h"
#include "Scripts/Scenes/Workshops/Models/IMold.h"

namespace Scenes::Workshops::Models {

class WorkshopUpdater : public virtual Cores::Observers::IUpdaterBase {
public:
    // The Mold now current.
    virtual void OnMoldChanged(const std::shared_ptr<IMold>& mold) { (void)mold; }
};

class IWorkshop : public virtual Cores::Observers::ISubject<WorkshopUpdater> {
public:
    using IUpdater = WorkshopUpdater;

    virtual const std::string& Story() const = 0;
    virtual void Story(std::string story) = 0;
    virtual const std::string& Chapter() const = 0;
    virtual void Chapter(std::string chapter) = 0;
    virtual const std::shared_ptr<IMold>& Mold() const = 0;
    // Notifies OnMoldChanged on every call, also when the Mold is the current one.
    virtual void Mold(std::shared_ptr<IMold> mold) = 0;
};

}  // namespace Scenes::Workshops::Models
