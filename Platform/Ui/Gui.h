#pragma once
// Immediate-mode GUI for OnGUI: what is drawn this frame, laid out top to bottom.

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {

class Gui {
public:
    // A text label in the automatic layout.
    static void Label(std::string_view text);
    // The labels of the latest OnGUI stage, in drawing order.
    static const std::vector<std::string>& Labels();

    // Engine internals: starts a new OnGUI stage.
    static void BeginFrame();
};

}  // namespace Platform::Ui
