///////////////////////////////////////////////////////////////////////////
// C++ code generated with wxFormBuilder (version 3.10.1)
// http://www.wxformbuilder.org/
//
// PLEASE DO *NOT* EDIT THIS FILE!
///////////////////////////////////////////////////////////////////////////

#pragma once

#include <wx/string.h>
#include <wx/stattext.h>
#include <wx/gdicmn.h>
#include <wx/font.h>
#include <wx/colour.h>
#include <wx/settings.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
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
		// Protected, so a derived frame can reach every control directly.
		wxPanel* m_panel;
		wxStaticText* m_seriesLabel;
		wxListBox* m_seriesList;
		wxStaticLine* m_listsLine;
		wxStaticText* m_chipLabel;
		wxListBox* m_chipList;
		wxStaticLine* m_buttonsLine;
		wxButton* m_okButton;
		wxButton* m_cancelButton;

		// Virtual event handlers, override them in your derived class
		virtual void OnSeriesSelected( wxCommandEvent& event ) { event.Skip(); }
		// Each default body calls Skip(), so wxWidgets goes on looking for another handler when a
		// derived class does not override it.
		virtual void OnOkClick( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnCancelClick( wxCommandEvent& event ) { event.Skip(); }


	public:

		// Defaults to a 500 by 488 frame whose style adds tab traversal, letting Tab move focus
		// between the controls.
		MyFrame1( wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxT("Chip Order Form"), const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize( 500,488 ), long style = wxDEFAULT_FRAME_STYLE|wxTAB_TRAVERSAL );

};
