/*
 * Starts the 32-bit generator: main gives RunGenerator a factory for the M0 form model, and the
 * app builds the main window with the display's horizontal dots per inch.
 */
#include "ApprovalFormGeneratorMyFrame1.h"
#include "GeneratorApp.h"

#include <wx/gdicmn.h>

class wxWidgetsApp : public GeneratorApp {
    wxFrame* CreateMainWindow(Platform& platform) override
    {
        return new ApprovalFormGeneratorMyFrame1(platform, wxGetDisplayPPI().x);
    }
};

wxIMPLEMENT_APP_NO_MAIN(wxWidgetsApp);

int main(int argc, char** argv)
{
    return RunGenerator(argc, argv, [](Platform& platform) { return std::make_unique<M0FormModel>(platform); });
}
