// Every caption and text of every window, in every profile, seen whole in the screen's fonts.
#include "text_fit.h"

#include "app/top/korvel_app.h"
#include "desktop/conversions.h"
#include "desktop/form_view.h"
#include "forms/gestures.h"

#include <QDir>

#include <QFontInfo>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace korvel::desktop::testing {

namespace {

using forms::Answer;
using forms::Buttons;

// Boxes answered as a director would go on: OK, and Yes to every question.
class GoingOnMessages : public forms::MessageService {
  public:
    // OK and OKCancel boxes get OK; every other button set gets Yes.
    Answer show(const forms::MessageRequest& request) override {
        return request.buttons == Buttons::OK || request.buttons == Buttons::OKCancel ? Answer::OK
                                                                                      : Answer::Yes;
    }
};

class TextFitTest : public ::testing::Test {
  protected:
    // The message service is replaced before the services are moved into the program. The front
    // end is built on the program's forms before start(), so it exists when the first windows
    // load.
    void SetUp() override {
        forms::Services services = forms::Services::headless();
        services.messages = std::make_unique<GoingOnMessages>();
        program = std::make_unique<app::KorvelApp>(std::move(services));
        frontEnd = std::make_unique<FrontEnd>(program->forms());
        frontEnd->showErrors = false;
        // A quit chosen during the run does nothing, so the test process keeps going.
        frontEnd->onQuit = [] {};
        program->start();
    }

    forms::Application& forms() { return program->forms(); }
    forms::Gestures& gestures() { return frontEnd->gestures(); }

    // Measures every window now loaded, once per window and state.
    void measureAll() {
        // Lets pending show and layout events run, so widgets have their final sizes before they
        // are measured.
        QCoreApplication::processEvents();
        for (const auto& name : forms().registeredNames())
            if (forms::Form* f = forms().find(name)) {
                // seen records each window the first time it is found loaded, and its picture is
                // saved only then; later in the test, seen also tells which windows were never
                // reached.
                if (seen.insert(name).second) savePicture(*f);
                // misfits is a set, so the same message from repeated measurements is reported
                // once.
                for (const auto& m : textMisfits(*frontEnd, *f))
                    misfits.insert(m);
                for (const auto& m : layerMisfits(*frontEnd, *f))
                    misfits.insert(m);
            }
    }

    // The window as first measured, under the build folder, for a person to look at.
    void savePicture(const forms::Form& f) {
        FormView* view = frontEnd->viewOf(f);
        // A window with no view, or one not visible, has no picture to grab.
        if (!view || !view->isVisible()) return;
        QDir().mkpath(KORVEL_ARTEFACT_DIR "/windows");
        view->grab().save(QString(KORVEL_ARTEFACT_DIR "/windows/") + QString::fromStdString(f.name()) +
                          ".png");
    }

    // Each competitor fills name, club and rank, then clicks Command2. Clubs cycle through i % 5,
    // so 5 and 10 both give "Club 0".
    void registerPlayers(const std::string& formName, int count) {
        forms::Form& f = forms().form(formName);
        for (int i = 1; i <= count; ++i) {
            gestures().typeText(f.control("txtnome"), "Competitor " + std::to_string(i));
            gestures().typeText(f.control("txtsquadra"), "Club " + std::to_string(i % 5));
            gestures().typeText(f.control("txtrank"), std::to_string(i));
            gestures().click(f.control("Command2"));
        }
    }

    // Every formula the general-data window offers, created automatically and closed again; what was
    // refused for this count leaves the window as it was.
    void everyFormula(const std::string& general) {
        forms::Form& f = forms().form(general);
        std::vector<forms::Control*> formulas;
        // The formulas are the option buttons held directly by the container named Frame2.
        for (const auto& c : f.controls())
            if (c->kind() == forms::ControlKind::OptionButton && c->container() &&
                c->container()->name() == "Frame2")
                formulas.push_back(c.get());
        ASSERT_FALSE(formulas.empty());
        for (forms::Control* formula : formulas) {
            // A click may have closed the general window or made an option unusable, and such
            // formulas are skipped.
            if (!forms().isShown(general) || !formula->usable()) continue;
            gestures().click(*formula);
            // A failing creation is recorded but does not stop the remaining formulas from being
            // tried.
            try {
                gestures().click(f.control("Command3"));
            } catch (const std::exception& e) {
                ADD_FAILURE() << general << " " << formula->name() << ": " << e.what();
            }
            measureAll();
            // Any other child the formula left active is closed through the menu, returning to the
            // general window for the next formula.
            if (forms().activeChild() && forms().activeChild()->name() != general)
                gestures().chooseMenu("mnuchiudi");
        }
        // Leaves the first formula chosen again after the loop.
        gestures().click(*formulas.front());
    }

    std::unique_ptr<app::KorvelApp> program;
    std::unique_ptr<FrontEnd> frontEnd;
    // seen holds window names measured at least once; misfits holds the collected messages.
    std::set<std::string> seen, misfits;
};

TEST_F(TextFitTest, TheLayoutsFontsAreDrawnInMetricCompatibleFaces) {
    gestures().chooseMenu("mnucoord");
    // qobject_cast gives null if the widget is not a QLabel, which the next assertion catches.
    auto* label = qobject_cast<QLabel*>(frontEnd->widgetOf(forms().form("frmGen").control("Label1")));
    ASSERT_NE(label, nullptr);
    // MS Sans Serif 8: the 13-pixel face, whose "Insertion order" is 67 pixels wide.
    EXPECT_EQ(QFontInfo(label->font()).family(), "MS Sans Serif");
    EXPECT_EQ(QFontMetrics(label->font()).horizontalAdvance("Insertion order"), 67);
    EXPECT_EQ(installedFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(installedFamily("Times New Roman"), "Liberation Serif");
}

TEST_F(TextFitTest, EveryTextOfEveryWindowFitsItsControl) {
    measureAll();
    // The two windows of their own are opened and measured, then unloaded so they do not cover
    // later windows.
    gestures().chooseMenu("mnuinfo");
    measureAll();
    gestures().chooseMenu("mnupelmora");
    measureAll();
    for (const char* other : {"frmpcc", "frmPelmora"})
        if (forms().isLoaded(other)) forms().unload(other);

    // The toolbar's tooltip over each image.
    for (const char* image : {"imgnuovo", "imgapri", "imgsalva", "imgstampa", "imgfsin"}) {
        forms::Control& c = forms().form("frmMDI").control(image);
        // Hovering and then running the timers brings up the tooltip so it is measured with the
        // window.
        gestures().hover(c);
        gestures().tickTimers();
        measureAll();
    }
    // Keeps the top 600 x 80 pixels of the frame, where the toolbar and its tooltip are.
    frontEnd->frameWindow()->grab(QRect(0, 0, 600, 80)).save(KORVEL_ARTEFACT_DIR "/toolbar_tooltip.png");

    gestures().chooseMenu("mnucoord");
    // 24 Open competitors and 12 Veteran ones give each formula a list to work on.
    registerPlayers("frmGen", 24);
    measureAll();
    everyFormula("frmGen");
    gestures().chooseMenu("mnuveteran");
    registerPlayers("frmGenVE", 12);
    measureAll();
    everyFormula("frmGenVE");

    // Whatever window the formulas did not reach is shown on the tournaments as they now stand.
    gestures().click(forms().form("frmGen").control("Command3"));
    gestures().click(forms().form("frmGenVE").control("Command3"));
    for (const auto& name : forms().registeredNames()) {
        if (seen.count(name)) continue;
        try {
            // A window that refuses to show is printed and skipped, not failed.
            forms().show(name);
        } catch (const std::exception& e) {
            std::cout << name << " not shown: " << e.what() << "\n";
        }
        measureAll();
    }
    for (const auto& name : forms().registeredNames())
        if (!seen.count(name)) std::cout << "never loaded: " << name << "\n";
    // Each of these windows must have been measured at least once.
    for (const char* name : {"frmMDI", "frmINF", "frmGen", "frmGenVE", "frmGironida3", "frmGironida3VE",
                             "frmOttavi", "frmOttaviVE"})
        EXPECT_TRUE(seen.count(name)) << name;
    // Each collected message is a separate failure, all reported at the end.
    for (const auto& m : misfits)
        ADD_FAILURE() << m;
}

} // namespace

} // namespace korvel::desktop::testing
