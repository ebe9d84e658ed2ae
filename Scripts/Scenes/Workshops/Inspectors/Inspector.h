#pragma once
// What the inspector panels share: one panel per kind, made from its template under the given
// parent on the first Show of a visit of the editor scene, shown and hidden with its tool.
// A panel whose scene is gone counts as none, so the next visit makes a new one.
//
// TPanel names its template path (TemplatePath) and its object (ObjectName).

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/RectTransform.h"
#include "Scripts/Scenes/Games/Placements/ViewTemplate.h"
#include "Scripts/Scenes/Workshops/Components/ToggleCtlr.h"

namespace Scenes::Workshops::Inspectors {

template <typename TPanel> class Inspector : public Platform::Component {
public:
    // Makes the panel under parent when there is none, then shows it for caller.
    static void Show(const Platform::Handle<Platform::Ui::RectTransform>& parent,
                     const Platform::Handle<Components::ToggleCtlr>& caller) {
        auto panel = sInstance.Get();
        if (!panel) {
            std::shared_ptr<const Platform::Template> source;
            panel = Games::Placements::InstantiateView<TPanel>(source, TPanel::TemplatePath, TPanel::ObjectName,
                                                               parent->gameObject());
            sInstance = panel;
        }
        panel->mCaller = caller;
        panel->gameObject().SetActive(true);
    }
    // Hides the panel, when there is one; its choices stay.
    static void Hide() {
        if (auto panel = sInstance.Get()) panel->gameObject().SetActive(false);
    }

protected:
    // The live panel, or none.
    static std::shared_ptr<TPanel> Instance() { return sInstance.Get(); }

    Platform::Handle<Components::ToggleCtlr> mCaller;

private:
    static inline Platform::Handle<TPanel> sInstance;
};

}  // namespace Scenes::Workshops::Inspectors
