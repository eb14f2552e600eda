#pragma once

#include "ChipOrderFormModel.h"
#include "FakePlatform.h"
#include "TempDir.h"

#include <algorithm>

// Also notes which folder was current when a program was started.
class RecordingPlatform : public FakePlatform {
public:
    void StartProgram(const wxString& program, const wxString& argumentText,
                      const wxString& workingDirectory) override
    {
        directoryAtStart = currentDirectory;
        FakePlatform::StartProgram(program, argumentText, workingDirectory);
    }

    wxString directoryAtStart;
};

// A launcher model started in a temporary folder that holds the given catalogue and settings.
class LauncherFixture {
protected:
    LauncherFixture() : m_cwd(m_dir.Path())
    {
        m_platform.executablePath = "/opt/suite/Chip Order Form";
        m_platform.currentDirectory = "/home/user";
    }

    ChipOrderFormModel& Start(const char* catalogue, const char* settings = nullptr)
    {
        if (catalogue)
            m_dir.Write("ChipInfo.ini", catalogue);
        if (settings)
            m_dir.Write("ChipOrderForm.ini", settings);
        m_model.Startup();
        return m_model;
    }

    // Selects a series as the user would: by its name in the list.
    void SelectSeries(const wxString& name)
    {
        const auto& items = m_model.seriesList.items;
        m_model.seriesList.selection = static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin());
        m_model.OnSeriesSelected();
    }

    TempDir m_dir;
    ScopedCurrentDirectory m_cwd;
    RecordingPlatform m_platform;
    ChipOrderFormModel m_model{m_platform};
};
