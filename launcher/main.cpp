#include "ChipOrderFormMyFrame1.h"

#include <wx/app.h>

class wxWidgetsApp : public wxApp {
public:
    // The base class would parse the command line, which the launcher does not use.
    bool OnInit() override
    {
        auto* frame = new ChipOrderFormMyFrame1(m_platform);
        frame->Show();
        SetTopWindow(frame);
        return true;
    }

private:
    WxPlatform m_platform;
};

wxIMPLEMENT_APP(wxWidgetsApp);
