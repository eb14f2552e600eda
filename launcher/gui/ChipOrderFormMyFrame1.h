#pragma once

#include "ChipOrderFormModel.h"
#include "MyFrame1.h"

// Chip Order Form's window: shows its model and passes the list and button events to it.
class ChipOrderFormMyFrame1 : public MyFrame1 {
public:
    explicit ChipOrderFormMyFrame1(Platform& platform);

    ChipOrderFormModel& LauncherModel() { return m_model; }

private:
    void ShowModel();

    void OnSeriesSelected(wxCommandEvent& event) override;
    void OnOkClick(wxCommandEvent& event) override;
    void OnCancelClick(wxCommandEvent& event) override;

    ChipOrderFormModel m_model;
};
