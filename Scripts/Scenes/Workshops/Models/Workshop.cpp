/*
 * Swaps the board under edit and tells the observers; the new Mold is stored first, so an observer
 * that reads Mold() already gets it.
 */
#include "Scripts/Scenes/Workshops/Models/Workshop.h"

namespace Scenes::Workshops::Models {

Workshop::Workshop(std::string story, std::string chapter, std::shared_ptr<IMold> mold)
    : mStory(std::move(story)), mChapter(std::move(chapter)) {
    Mold(std::move(mold));
}

void Workshop::Mold(std::shared_ptr<IMold> mold) {
    mMold = std::move(mold);
    mSubjectDelegate.NotifyObserver([this](WorkshopUpdater& updater) { updater.OnMoldChanged(mMold); });
}

}  // namespace Scenes::Workshops::Models
