///////////////////////////////////////////////////////////////////////////
// C++ code generated with wxFormBuilder (version 3.10.1)
// http://www.wxformbuilder.org/
//
// PLEASE DO *NOT* EDIT THIS FILE!
///////////////////////////////////////////////////////////////////////////

#pragma once

#include <wx/string.h>
#include <wx/gdicmn.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/combobox.h>
#include <wx/checkbox.h>
#include <wx/filepicker.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/gbsizer.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/frame.h>

///////////////////////////////////////////////////////////////////////////

///////////////////////////////////////////////////////////////////////////////
/// Class MyFrame1
///////////////////////////////////////////////////////////////////////////////
class MyFrame1 : public wxFrame
{
	private:

	protected:
		// Every control and sizer the derived frame needs is a protected pointer; the window and
		// sizer hierarchy built in the constructor owns the objects.
		wxMenuBar* m_menubar;
		wxMenu* m_helpMenu;
		wxPanel* m_panel;
		// The grid bag that holds the form rows; the derived frame shows or hides the boot group
		// within it.
		wxGridBagSizer* m_formGridSizer;
		wxTextCtrl* m_companyText;
		wxComboBox* m_chipNameCombo;
		wxTextCtrl* m_packageNameText;
		wxCheckBox* m_chipIsSameCheck;
		wxFilePickerCtrl* m_hexFilePicker;
		// Disabled display boxes; the derived frame writes high clock source, security and
		// watchdog into the last three.
		wxTextCtrl* m_checksumText;
		wxTextCtrl* m_highClockSourceText;
		wxTextCtrl* m_securityText;
		wxTextCtrl* m_watchdogText;
		// Kept so the boot group can be toggled as one unit and its static box asked whether it is
		// shown.
		wxStaticBoxSizer* m_bootGroupSizer;
		wxRadioButton* m_bootYesRadio;
		wxRadioButton* m_bootNoRadio;
		wxFilePickerCtrl* m_bootHexFilePicker;
		wxTextCtrl* m_bootChecksumText;
		// Both unique code radios route to OnUniqueCodeSelected.
		wxRadioButton* m_uniqueYesRadio;
		wxRadioButton* m_uniqueNoRadio;
		wxTextCtrl* m_codeNumberText;
		wxRadioButton* m_quarnFormRadio;
		wxRadioButton* m_customerFormRadio;
		wxTextCtrl* m_packageMarkText;
		wxStaticText* m_markNote1Label;
		wxStaticText* m_markNote2Label;
		wxTextCtrl* m_remarkText;
		wxTextCtrl* m_statusText;
		wxButton* m_generateButton;
		wxButton* m_cancelButton;

		// Virtual event handlers, override them in your derived class
		virtual void OnCompanyText( wxCommandEvent& event ) { event.Skip(); }
		// Each default handler calls Skip, so an event that no derived class handles goes on to
		// wxWidgets' default processing.
		virtual void OnChipNameSelected( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnChipNameText( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnPackageNameText( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnChipIsSameClicked( wxCommandEvent& event ) { event.Skip(); }
		// File picker handlers take wxFileDirPickerEvent, the picker's own event type, instead of
		// a plain command event.
		virtual void OnHexFileChanged( wxFileDirPickerEvent& event ) { event.Skip(); }
		virtual void OnCodeNumberText( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnUniqueCodeSelected( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnQuarnFormSelected( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnCustomerFormSelected( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnPackageMarkText( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnBootHexFileChanged( wxFileDirPickerEvent& event ) { event.Skip(); }
		virtual void OnStatusText( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnGenerateClick( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnCancelClick( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnAboutSelected( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnCustomerBootYes( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnCustomerBootNo( wxCommandEvent& event ) { event.Skip(); }


	public:

		// Defaults give the frame its title, a 550 by 870 size equal to the minimum set in the
		// constructor, and the standard frame style with tab traversal.
		MyFrame1( wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxT("Quarn 8-bit MCU Chip Order Form Generator"), const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize( 550,870 ), long style = wxDEFAULT_FRAME_STYLE|wxTAB_TRAVERSAL );

};
