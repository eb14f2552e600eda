// A program that starts like a generator (or like an empty frame, the baseline) and ends at its
// first idle event, so that a benchmark can time a start from exec to a window ready for input.
#include <wx/app.h>
#include <wx/frame.h>

#if defined(QX_PROBE_C51) || defined(QX_PROBE_M0)
#include "ApprovalFormGeneratorMyFrame1.h"
#include <wx/gdicmn.h>
#endif

class wxWidgetsApp : public wxApp {
public:
    bool OnInit() override
    {
#if defined(QX_PROBE_C51)
        wxFrame* frame = new ApprovalFormGeneratorMyFrame1(m_platform);
#elif defined(QX_PROBE_M0)
        wxFrame* frame = new ApprovalFormGeneratorMyFrame1(m_platform, wxGetDisplayPPI().x);
#else
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Empty");
#endif
        frame->Show();
        SetTopWindow(frame);
        Bind(wxEVT_IDLE, [frame](wxIdleEvent&) { frame->Destroy(); });
        return true;
    }

#if defined(QX_PROBE_C51) || defined(QX_PROBE_M0)
private:
    WxPlatform m_platform;
#endif
};

wxIMPLEMENT_APP(wxWidgetsApp);
