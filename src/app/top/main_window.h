#pragma once

#include "app/context.h"
#include "forms/form.h"

namespace korvel::app {

// Which toolbar image the pointer was last over.
enum class TooltipKind { None = 0, New = 1, Open = 2, Save = 3, Print = 4, OpenTournament = 8 };

// The frame window frmMDI: menus, toolbar with its tooltip, status strip.
class MainWindow : public forms::Form {
  public:
    explicit MainWindow(Context& ctx);

    void onLoad() override;
    // The close box ends the program as Quit does, once the director agrees.
    void onQueryUnload(bool& cancel) override { cancel = !mayEnd(); }

    // Menu commands, also reached from the toolbar.
    void fileNew();
    void fileClose();
    void showWindowOf(state::TournamentId id);
    // Before the program ends without unload steps: File Close's question while a tournament window is
    // open or the Open list is unsaved; true when the director lets it end.
    bool mayEnd();

  private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void toolbarImage(const std::string& name, int left, int width, int height, TooltipKind kind,
                      const std::string& hint, std::function<void()> command);
    void showTooltip();
    void notAvailable();
    void runFileCommand(const std::function<void()>& command);

    Context& ctx_;
    TooltipKind tooltipKind_ = TooltipKind::None;
};

} // namespace korvel::app
