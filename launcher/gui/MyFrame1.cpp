///////////////////////////////////////////////////////////////////////////
// C++ code generated with wxFormBuilder (version 3.10.1)
// http://www.wxformbuilder.org/
//
// PLEASE DO *NOT* EDIT THIS FILE!
///////////////////////////////////////////////////////////////////////////

#include "MyFrame1.h"

///////////////////////////////////////////////////////////////////////////

MyFrame1::MyFrame1( wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size, long style ) : wxFrame( parent, id, title, pos, size, style )
{
	// The minimum size matches the 500 by 488 size that the launcher window passes in.
	this->SetSizeHints( wxSize( 500,488 ), wxDefaultSize );

	wxBoxSizer* frameSizer;
	frameSizer = new wxBoxSizer( wxVERTICAL );

	m_panel = new wxPanel( this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL );
	wxFlexGridSizer* panelGridSizer;
	// The grid has three rows in one column: the lists, a line and the buttons. Only row 0 and
	// column 0 grow, so extra space goes to the lists.
	panelGridSizer = new wxFlexGridSizer( 3, 1, 0, 0 );
	panelGridSizer->AddGrowableCol( 0 );
	panelGridSizer->AddGrowableRow( 0 );
	panelGridSizer->SetFlexibleDirection( wxBOTH );
	panelGridSizer->SetNonFlexibleGrowMode( wxFLEX_GROWMODE_SPECIFIED );

	wxFlexGridSizer* listsGridSizer;
	// The grid has one row in three columns: series, a vertical line and chips. Columns 0 and 2
	// grow while the line keeps its width.
	listsGridSizer = new wxFlexGridSizer( 1, 3, 0, 0 );
	listsGridSizer->AddGrowableCol( 0 );
	listsGridSizer->AddGrowableCol( 2 );
	listsGridSizer->AddGrowableRow( 0 );
	listsGridSizer->SetFlexibleDirection( wxBOTH );
	listsGridSizer->SetNonFlexibleGrowMode( wxFLEX_GROWMODE_SPECIFIED );

	wxBoxSizer* seriesSizer;
	seriesSizer = new wxBoxSizer( wxVERTICAL );

	m_seriesLabel = new wxStaticText( m_panel, wxID_ANY, wxT("Series"), wxDefaultPosition, wxDefaultSize, 0 );
	m_seriesLabel->Wrap( -1 );
	seriesSizer->Add( m_seriesLabel, 0, wxALL, 8 );

	// wxLB_SORT lets the list box place items itself, so positions differ from model indices.
	m_seriesList = new wxListBox( m_panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, NULL, wxLB_SINGLE|wxLB_SORT );
	seriesSizer->Add( m_seriesList, 1, wxALL|wxEXPAND, 8 );


	listsGridSizer->Add( seriesSizer, 1, wxEXPAND|wxALL, 8 );

	m_listsLine = new wxStaticLine( m_panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL );
	listsGridSizer->Add( m_listsLine, 1, wxEXPAND, 0 );

	wxBoxSizer* chipSizer;
	chipSizer = new wxBoxSizer( wxVERTICAL );

	m_chipLabel = new wxStaticText( m_panel, wxID_ANY, wxT("Chip"), wxDefaultPosition, wxDefaultSize, 0 );
	m_chipLabel->Wrap( -1 );
	chipSizer->Add( m_chipLabel, 0, wxALL, 8 );

	// No event is bound to this list; OK reads its selection.
	m_chipList = new wxListBox( m_panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, NULL, wxLB_SINGLE|wxLB_SORT );
	chipSizer->Add( m_chipList, 1, wxALL|wxEXPAND, 8 );


	listsGridSizer->Add( chipSizer, 1, wxEXPAND|wxALL, 8 );


	panelGridSizer->Add( listsGridSizer, 1, wxEXPAND, 0 );

	m_buttonsLine = new wxStaticLine( m_panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL );
	panelGridSizer->Add( m_buttonsLine, 1, wxEXPAND, 0 );

	wxBoxSizer* buttonsSizer;
	buttonsSizer = new wxBoxSizer( wxHORIZONTAL );

	m_okButton = new wxButton( m_panel, wxID_ANY, wxT("OK"), wxDefaultPosition, wxDefaultSize, 0 );
	buttonsSizer->Add( m_okButton, 0, wxALL, 5 );

	m_cancelButton = new wxButton( m_panel, wxID_ANY, wxT("Cancel"), wxDefaultPosition, wxDefaultSize, 0 );
	buttonsSizer->Add( m_cancelButton, 0, wxALL, 5 );


	panelGridSizer->Add( buttonsSizer, 1, wxALIGN_CENTER_HORIZONTAL|wxALIGN_CENTER_VERTICAL|wxALL, 8 );


	m_panel->SetSizer( panelGridSizer );
	m_panel->Layout();
	// The panel is fitted to its sizer's minimum before being added to the frame's sizer.
	panelGridSizer->Fit( m_panel );
	frameSizer->Add( m_panel, 1, wxEXPAND, 0 );


	this->SetSizer( frameSizer );
	this->Layout();

	// The frame is centred in both directions.
	this->Centre( wxBOTH );

	// Connect Events
	m_seriesList->Bind( wxEVT_LISTBOX, &MyFrame1::OnSeriesSelected, this );
	// Both buttons use wxID_ANY, so they are wired here by binding rather than by standard IDs.
	m_okButton->Bind( wxEVT_BUTTON, &MyFrame1::OnOkClick, this );
	m_cancelButton->Bind( wxEVT_BUTTON, &MyFrame1::OnCancelClick, this );
}
