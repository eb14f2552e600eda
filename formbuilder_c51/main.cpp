/*
 * Starts the 8-bit generator: main hands RunGenerator a factory for C51FormModel, and the app
 * class builds ApprovalFormGeneratorMyFrame1 as the main window.
 */
#include "ApprovalFormGeneratorMyFrame1.h"
#include "GeneratorApp.h"

class wxWidgetsApp : public GeneratorApp {
    wxFrame* CreateMainWindow(Platform& platform) override { return new ApprovalFormGeneratorMyFrame1(platform); }
};

wxIMPLEMENT_APP_NO_MAIN(wxWidgetsApp);

int main(int argc, char** argv)
{
    return RunGenerator(argc, argv, [](Platform& platform) { return std::make_unique<C51FormModel>(platform); });
}
