#include "ApprovalFormGeneratorMyFrame1.h"
#include "BatchGeneration.h"

#include <wx/app.h>
#include <wx/gdicmn.h>

class wxWidgetsApp : public wxApp {
public:
    // The base class would parse the command line, and reject the launcher's "/Chip:".
    bool OnInit() override
    {
        auto* frame = new ApprovalFormGeneratorMyFrame1(m_platform, wxGetDisplayPPI().x);
        frame->Show();
        SetTopWindow(frame);
        return true;
    }

private:
    WxPlatform m_platform;
};

wxIMPLEMENT_APP_NO_MAIN(wxWidgetsApp);

int main(int argc, char** argv)
{
    if (IsBatchGeneration(argc, argv))
        return RunBatchGeneration(argc, argv, [](Platform& platform) { return std::make_unique<M0FormModel>(platform); });
    return wxEntry(argc, argv);
}
