#pragma once
// The editor's model for one visit of the editor scene.

#include "Scripts/Scenes/Workshops/Models/IWorkshop.h"

namespace Scenes::Workshops::Models {

class Workshop : public IWorkshop {
public:
    // Sets the Mold through its setter, which notifies (nobody observes yet).
    Workshop(std::string story, std::string chapter, std::shared_ptr<IMold> mold);

    const std::string& Story() const override { return mStory; }
    // Stores the name; notifies nothing.
    void Story(std::string story) override { mStory = std::move(story); }
    const std::string& Chapter() const override { return mChapter; }
    void Chapter(std::string chapter) override { mChapter = std::move(chapter); }
    const std::shared_ptr<IMold>& Mold() const override { return mMold; }
    void Mold(std::shared_ptr<IMold> mold) override;

    void AddObserver(Cores::Observers::IObserver<WorkshopUpdater>* observer) override {
        mSubjectDelegate.AddObserver(observer);
    }
    void RemoveObserver(Cores::Observers::IObserver<WorkshopUpdater>* observer) override {
        mSubjectDelegate.RemoveObserver(observer);
    }
    void NotifyObserver(const std::function<void(WorkshopUpdater&)>& action) override {
        mSubjectDelegate.NotifyObserver(action);
    }

private:
    std::string mStory;
    std::string mChapter;
    std::shared_ptr<IMold> mMold;
    Cores::Observers::SubjectDelegate<WorkshopUpdater> mSubjectDelegate;
};

}  // namespace Scenes::Workshops::Models
