#include <wx/app.h>
#include <wx/frame.h>

// The launcher's window; its series and chip lists come with their own work.
class wxWidgetsApp : public wxApp {
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Chip Order Form", wxDefaultPosition, wxSize(500, 488));
        frame->Centre(wxBOTH);
        frame->Show();
        SetTopWindow(frame);
        return true;
    }
};

wxIMPLEMENT_APP(wxWidgetsApp);
