/*
 * Collects label texts as copies in one static list, which grows with each Label call until
 * BeginFrame empties it.
 */
#include "Platform/Ui/Gui.h"

namespace Platform::Ui {

namespace {
std::vector<std::string>& Drawn() {
    static std::vector<std::string> labels;
    return labels;
}
}  // namespace

void Gui::Label(std::string_view text) { Drawn().emplace_back(text); }
const std::vector<std::string>& Gui::Labels() { return Drawn(); }
void Gui::BeginFrame() { Drawn().clear(); }

}  // namespace Platform::Ui
