#pragma once

#include "AboutBox.h"
#include "ControlSync.h"
#include "platform.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filepicker.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// What both generator windows do with their form model: copy the edited control into the model,
// run the model's handler, then show the model again. Layout is the program's generated
// MyFrame1, Model its form model; the program's window derives from this and adds its own
// controls through ShowProgramState and its own handlers.
template <class Layout, class Model>
class GeneratorFrame : public Layout {
public:
    GeneratorFrame(Platform& platform, const wxSize& size)
        : Layout(nullptr, wxID_ANY, Model::BuiltInTitle(), wxDefaultPosition, size), m_model(platform)
    {
        this->m_statusText->SetEditable(false);
    }

    Model& FormModel() { return m_model; }

protected:
    // Runs a handler step unless the event was raised by the view's own writes, then shows the
    // model's new state.
    template <class Step>
    void Handle(Step&& step)
    {
        if (m_showing)
            return;
        ReadUnboundControls();
        step();
        ShowModel();
    }

    void ShowModel()
    {
        m_showing = true;
        bool shownChanged = ShowSharedState();
        shownChanged |= ShowProgramState();
        if (this->GetTitle() != m_model.windowTitle)
            this->SetTitle(m_model.windowTitle);
        if (shownChanged || m_model.layoutRequested) {
            m_model.layoutRequested = false;
            WidenToFitContent();
            this->m_panel->Layout();
        }
        m_showing = false;
        if (m_model.closeRequested)
            this->Close(true);
    }

    // Shows the program's own controls; true when a control was shown or hidden.
    virtual bool ShowProgramState() = 0;

    void OnCompanyText(wxCommandEvent&) override
    {
        Handle([this] {
            ReadState(this->m_companyText, m_model.company);
            m_model.OnCompanyText();
        });
    }

    void OnPackageNameText(wxCommandEvent&) override
    {
        Handle([this] {
            ReadState(this->m_packageNameText, m_model.packageName);
            m_model.OnPackageNameText();
        });
    }

    void OnChipIsSameClicked(wxCommandEvent&) override
    {
        Handle([this] {
            ReadState(this->m_chipIsSameCheck, m_model.chipIsSame);
            m_model.OnChipIsSameClicked();
        });
    }

    void OnStatusText(wxCommandEvent&) override {}

    void OnCancelClick(wxCommandEvent&) override
    {
        Handle([this] { m_model.OnCancelClick(); });
    }

    void OnGenerateClick(wxCommandEvent&) override
    {
        Handle([this] { m_model.OnGenerateClick(); });
    }

    void OnCustomerBootYes(wxCommandEvent&) override
    {
        Handle([this] {
            ReadBootRadios();
            m_model.OnCustomerBootYes();
        });
    }

    void OnCustomerBootNo(wxCommandEvent&) override
    {
        Handle([this] {
            ReadBootRadios();
            m_model.OnCustomerBootNo();
        });
    }

    void OnHexFileChanged(wxFileDirPickerEvent& event) override
    {
        Handle([this, &event] { m_model.ChooseHexFile(event.GetPath()); });
    }

    void OnBootHexFileChanged(wxFileDirPickerEvent& event) override
    {
        Handle([this, &event] { m_model.ChooseBootHexFile(event.GetPath()); });
    }

    void OnCodeNumberText(wxCommandEvent&) override
    {
        Handle([this] {
            ReadState(this->m_codeNumberText, m_model.codeNumber);
            m_model.OnCodeNumberText();
        });
    }

    void OnPackageMarkText(wxCommandEvent&) override
    {
        Handle([this] {
            ReadState(this->m_packageMarkText, m_model.packageMark);
            m_model.OnPackageMarkText();
        });
    }

    void OnQuarnFormSelected(wxCommandEvent&) override
    {
        Handle([this] {
            ReadFormTypeRadios();
            m_model.OnQuarnFormSelected();
        });
    }

    void OnCustomerFormSelected(wxCommandEvent&) override
    {
        Handle([this] {
            ReadFormTypeRadios();
            m_model.OnCustomerFormSelected();
        });
    }

    void OnAboutSelected(wxCommandEvent&) override
    {
        ShowAboutBox(m_model.AboutName(), m_model.AboutVersion());
    }

    Model m_model;

    // Controls whose changes raise no handler: the model learns their state before any handler
    // runs, so that showing the model afterwards never undoes what the user did there.
    virtual void ReadUnboundControls()
    {
        ReadState(this->m_remarkText, m_model.remark);
        ReadState(this->m_uniqueYesRadio, m_model.uniqueYes);
        ReadState(this->m_uniqueNoRadio, m_model.uniqueNo);
    }

private:
    // Fonts differ between desktops: where the shown controls need more width than the window
    // has, the window grows instead of cutting them off.
    void WidenToFitContent()
    {
        const int neededWidth = this->GetBestSize().GetWidth();
        if (neededWidth <= this->GetSize().GetWidth())
            return;
        this->SetMinSize(wxSize(neededWidth, this->GetMinSize().GetHeight()));
        this->SetSize(wxSize(neededWidth, this->GetSize().GetHeight()));
    }

    void ReadBootRadios()
    {
        ReadState(this->m_bootYesRadio, m_model.bootYes);
        ReadState(this->m_bootNoRadio, m_model.bootNo);
    }

    void ReadFormTypeRadios()
    {
        ReadState(this->m_quarnFormRadio, m_model.quarnForm);
        ReadState(this->m_customerFormRadio, m_model.customerForm);
    }

    bool ShowSharedState()
    {
        const bool markNotesShown = this->m_markNote1Label->IsShown();
        ShowState(this->m_companyText, m_model.company);
        ShowState(this->m_chipNameCombo, m_model.chipName);
        ShowState(this->m_packageNameText, m_model.packageName);
        ShowState(this->m_chipIsSameCheck, m_model.chipIsSame);
        ShowState(this->m_hexFilePicker, m_model.hexFile);
        ShowState(this->m_checksumText, m_model.checksum);
        ShowState(this->m_bootYesRadio, m_model.bootYes);
        ShowState(this->m_bootNoRadio, m_model.bootNo);
        ShowState(this->m_bootHexFilePicker, m_model.bootHexFile);
        ShowState(this->m_bootChecksumText, m_model.bootChecksum);
        ShowState(this->m_uniqueYesRadio, m_model.uniqueYes);
        ShowState(this->m_uniqueNoRadio, m_model.uniqueNo);
        ShowState(this->m_codeNumberText, m_model.codeNumber);
        ShowState(this->m_quarnFormRadio, m_model.quarnForm);
        ShowState(this->m_customerFormRadio, m_model.customerForm);
        ShowState(this->m_packageMarkText, m_model.packageMark);
        ShowState(this->m_markNote1Label, m_model.markNotes);
        ShowState(this->m_markNote2Label, m_model.markNotes);
        ShowState(this->m_remarkText, m_model.remark);
        ShowStatus(this->m_statusText, m_model.Status());
        ShowState(this->m_generateButton, m_model.generate);
        return markNotesShown != m_model.markNotes.visible;
    }

    bool m_showing = false;
};
