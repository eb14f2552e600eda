#pragma once

#include "BatchGeneration.h"
#include "platform.h"

#include <wx/app.h>
#include <wx/frame.h>

// A generator's application: at start-up it creates, shows and activates the main window and does
// nothing else.
class GeneratorApp : public wxApp {
public:
    // The base class would parse the command line, and reject the launcher's "/Chip:".
    bool OnInit() override
    {
        wxFrame* frame = CreateMainWindow(m_platform);
        frame->Show();
        SetTopWindow(frame);
        return true;
    }

protected:
    virtual wxFrame* CreateMainWindow(Platform& platform) = 0;

private:
    WxPlatform m_platform;
};

// The generator's entry point: the batch mode when asked for, the window otherwise.
inline int RunGenerator(int argc, char** argv, const FormModelFactory& makeModel)
{
    if (IsBatchGeneration(argc, argv))
        return RunBatchGeneration(argc, argv, makeModel);
    return wxEntry(argc, argv);
}
