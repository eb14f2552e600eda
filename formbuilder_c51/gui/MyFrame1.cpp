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
	// The minimum size equals the default frame size of 550 by 870, so the window can grow but
	// never shrink below its initial layout; wxDefaultSize leaves the maximum unbounded.
	this->SetSizeHints( wxSize( 550,870 ), wxDefaultSize );

	// The menu bar holds a single Help menu whose only item opens the About box.
	m_menubar = new wxMenuBar( 0 );
	m_helpMenu = new wxMenu();
	wxMenuItem* aboutMenuItem;
	// The tab followed by F1 in the label makes F1 an accelerator, and the wxID_ABOUT id lets the
	// frame-level binding at the end of the constructor catch the item.
	aboutMenuItem = new wxMenuItem( m_helpMenu, wxID_ABOUT, wxString( wxT("About Approval Form Generator...") ) + wxT('\t') + wxT("F1"), wxEmptyString, wxITEM_NORMAL );
	m_helpMenu->Append( aboutMenuItem );

	m_menubar->Append( m_helpMenu, wxT("&Help") );

	this->SetMenuBar( m_menubar );

	wxBoxSizer* frameSizer;
	// Vertical frame sizer whose only child is the panel, so the panel fills the client area.
	frameSizer = new wxBoxSizer( wxVERTICAL );

	// Every form control is parented to this panel or to a static box inside it; wxTAB_TRAVERSAL
	// lets Tab move focus between them.
	m_panel = new wxPanel( this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL );
	wxBoxSizer* panelSizer;
	panelSizer = new wxBoxSizer( wxVERTICAL );

	// Grid bag sizer with no gaps: rows 0 to 10 hold the form, column 0 carries right-aligned
	// labels and columns 1 to 4 hold the fields, with spans letting wide fields cover several
	// columns.
	m_formGridSizer = new wxGridBagSizer( 0, 0 );
	m_formGridSizer->SetFlexibleDirection( wxBOTH );
	m_formGridSizer->SetNonFlexibleGrowMode( wxFLEX_GROWMODE_SPECIFIED );

	wxStaticText* companyLabel;
	companyLabel = new wxStaticText( m_panel, wxID_ANY, wxT("* Company :"), wxDefaultPosition, wxDefaultSize, 0 );
	// Wrap(-1) turns wrapping off, keeping the label on one line.
	companyLabel->Wrap( -1 );
	// Each Add gives the cell as (row, column) and the span as (rows, columns); the 5-pixel border
	// on all sides separates cells because the sizer itself has zero gaps.
	m_formGridSizer->Add( companyLabel, wxGBPosition( 0, 0 ), wxGBSpan( 1, 1 ), wxALL|wxALIGN_RIGHT, 5 );

	m_companyText = new wxTextCtrl( m_panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0 );
	// Spans columns 1 to 4 and expands, so the company field stretches across the full form width.
	m_formGridSizer->Add( m_companyText, wxGBPosition( 0, 1 ), wxGBSpan( 1, 4 ), wxALL|wxEXPAND, 5 );

	wxStaticText* chipNameLabel;
	chipNameLabel = new wxStaticText( m_panel, wxID_ANY, wxT("* Chip Name :"), wxDefaultPosition, wxDefaultSize, 0 );
	chipNameLabel->Wrap( -1 );
	m_formGridSizer->Add( chipNameLabel, wxGBPosition( 1, 0 ), wxGBSpan( 1, 1 ), wxALL|wxALIGN_RIGHT, 5 );

	// A dropdown combo lets the user either pick an entry, raising wxEVT_COMBOBOX, or type freely,
	// raising wxEVT_TEXT; both are bound below to separate handlers.
	m_chipNameCombo = new wxComboBox( m_panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, NULL, wxCB_DROPDOWN );
	m_chipNameCombo->Append( wxT("QX8A2201") );
	m_chipNameCombo->Append( wxT("QX8A2202") );
	// Index 1 preselects the second of the two entries; the 8-bit model's constructor sets the
	// same index and text, so window and model agree at start.
	m_chipNameCombo->SetSelection( 1 );
	m_formGridSizer->Add( m_chipNameCombo, wxGBPosition( 1, 1 ), wxGBSpan( 1, 1 ), wxALL, 5 );

	wxStaticText* packageNameLabel;
	packageNameLabel = new wxStaticText( m_panel, wxID_ANY, wxT("* Package Name :"), wxDefaultPosition, wxDefaultSize, 0 );
	packageNameLabel->Wrap( -1 );
	m_formGridSizer->Add( packageNameLabel, wxGBPosition( 2, 0 ), wxGBSpan( 1, 1 ), wxALL|wxALIGN_RIGHT, 5 );

	m_packageNameText = new wxTextCtrl( m_panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0 );
	m_formGridSizer->Add( m_packageNameText, wxGBPosition( 2, 1 ), wxGBSpan( 1, 1 ), wxALL, 5 );

	// Sits in column 2 of the package row, next to the one-column package field.
	m_chipIsSameCheck = new wxCheckBox( m_panel, wxID_ANY, wxT("\"Chip\" is same!"), wxDefaultPosition, wxDefaultSize, 0 );
	m_formGridSizer->Add( m_chipIsSameCheck, wxGBPosition( 2, 2 ), wxGBSpan( 1, 1 ), wxALL|wxALIGN_CENTER_VERTICAL, 5 );

	wxStaticText* hexFileLabel;
	hexFileLabel = new wxStaticText( m_panel, wxID_ANY, wxT("* Hex File :"), wxDefaultPosition, wxDefaultSize, 0 );
	hexFileLabel->Wrap( -1 );
	m_formGridSizer->Add( hexFileLabel, wxGBPosition( 3, 0 ), wxGBSpan( 1, 1 ), wxALL|wxALIGN_RIGHT, 5 );

	// FILE_MUST_EXIST keeps the browse dialog from accepting a missing file, and USE_TEXTCTRL
	// shows an editable path box beside the browse button; 200 pixels is only the starting width
	// before EXPAND stretches it over columns 1 to 4.
	m_hexFilePicker = new wxFilePickerCtrl( m_panel, wxID_ANY, wxEmptyString, wxT("Select a file"), wxT("*.hex"), wxDefaultPosition, wxSize( 200,-1 ), wxFLP_OPEN|wxFLP_FILE_MUST_EXIST|wxFLP_USE_TEXTCTRL );
	m_formGridSizer->Add( m_hexFilePicker, wxGBPosition( 3, 1 ), wxGBSpan( 1, 4 ), wxALL|wxEXPAND, 5 );

	wxStaticText* checksumLabel;
	checksumLabel = new wxStaticText( m_panel, wxID_ANY, wxT("CheckSum :"), wxDefaultPosition, wxDefaultSize, 0 );
	checksumLabel->Wrap( -1 );
	m_formGridSizer->Add( checksumLabel, wxGBPosition( 4, 0 ), wxGBSpan( 1, 1 ), wxALL|wxALIGN_RIGHT, 5 );

	m_checksumText = new wxTextCtrl( m_panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0 );
	// The checksum box is display-only: disabled here and marked not enabled in the model, so only
	// code writes it.
	m_checksumText->Enable( false );

	m_formGridSizer->Add( m_checksumText, wxGBPosition( 4, 1 ), wxGBSpan( 1, 1 ), wxALL, 5 );

	wxStaticText* highClockSourceLabel;
	highClockSourceLabel = new wxStaticText( m_panel, wxID_ANY, wxT("High Clock Source :"), wxDefaultPosition, wxDefaultSize, 0 );
	highClockSourceLabel->Wrap( -1 );
	// Row 4 pairs the checksum in columns 0 and 1 with the high clock source in columns 2 and 3;
	// row 5 pairs security and watchdog the same way.
	m_formGridSizer->Add( highClockSourceLabel, wxGBPosition( 4, 2 ), wxGBSpan( 1, 1 ), wxALL|wxALIGN_RIGHT, 5 );

	m_highClockSourceText = new wxTextCtrl( m_panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0 );
	// The three option boxes are disabled as well; the derived frame fills them from the model's
	// option texts.
	m_highClockSourceText->Enable( false );

	m_formGridSizer->Add( m_highClockSourceText, wxGBPosition( 4, 3 ), wxGBSpan( 1, 1 ), wxALL, 5 );

	wxStaticText* securityLabel;
	securityLabel = new wxStaticText( m_panel, wxID_ANY, wxT("Security :"), wxDefaultPosition, wxDefaultSize, 0 );
	securityLabel->Wrap( -1 );
	m_formGridSizer->Add( securityLabel, wxGBPosition( 5, 0 ), wxGBSpan( 1, 1 ), wxALL|wxALIGN_RIGHT, 5 );

	m_securityText = new wxTextCtrl( m_panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0 );
	m_securityText->Enable( false );

	m_formGridSizer->Add( m_securityText, wxGBPosition( 5, 1 ), wxGBSpan( 1, 1 ), wxALL, 5 );

	wxStaticText* watchdogLabel;
	watchdogLabel = new wxStaticText( m_panel, wxID_ANY, wxT("Watchdog :"), wxDefaultPosition, wxDefaultSize, 0 );
	watchdogLabel->Wrap( -1 );
	m_formGridSizer->Add( watchdogLabel, wxGBPosition( 5, 2 ), wxGBSpan( 1, 1 ), wxALL|wxALIGN_RIGHT, 5 );

	m_watchdogText = new wxTextCtrl( m_panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0 );
	m_watchdogText->Enable( false );

	m_formGridSizer->Add( m_watchdogText, wxGBPosition( 5, 3 ), wxGBSpan( 1, 1 ), wxALL, 5 );

	// Kept in a member because the derived frame shows or hides this whole sizer and asks its
	// static box whether it is shown.
	m_bootGroupSizer = new wxStaticBoxSizer( new wxStaticBox( m_panel, wxID_ANY, wxT("Customer Boot Code") ), wxVERTICAL );

	wxBoxSizer* bootRadioSizer;
	bootRadioSizer = new wxBoxSizer( wxHORIZONTAL );

	// Children of a static box sizer use its static box as parent. wxRB_GROUP starts a new radio
	// group, so YES and No exclude each other but not the other radio pairs.
	m_bootYesRadio = new wxRadioButton( m_bootGroupSizer->GetStaticBox(), wxID_ANY, wxT("YES"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP );
	bootRadioSizer->Add( m_bootYesRadio, 0, wxALL, 5 );

	m_bootNoRadio = new wxRadioButton( m_bootGroupSizer->GetStaticBox(), wxID_ANY, wxT("No"), wxDefaultPosition, wxDefaultSize, 0 );
	// No is the default boot code choice.
	m_bootNoRadio->SetValue( true );
	bootRadioSizer->Add( m_bootNoRadio, 0, wxALL, 5 );


	m_bootGroupSizer->Add( bootRadioSizer, 0, wxEXPAND|wxALL, 3 );

	wxFlexGridSizer* bootFileGridSizer;
	// Zero rows and two columns: items fill left to right, giving label and picker, then label and
	// checksum; growable column 1 lets the picker widen.
	bootFileGridSizer = new wxFlexGridSizer( 0, 2, 0, 0 );
	bootFileGridSizer->AddGrowableCol( 1 );
	bootFileGridSizer->SetFlexibleDirection( wxBOTH );
	bootFileGridSizer->SetNonFlexibleGrowMode( wxFLEX_GROWMODE_SPECIFIED );

	wxStaticText* bootHexFileLabel;
	bootHexFileLabel = new wxStaticText( m_bootGroupSizer->GetStaticBox(), wxID_ANY, wxT("Boot Hex File:"), wxDefaultPosition, wxDefaultSize, 0 );
	bootHexFileLabel->Wrap( -1 );
	bootFileGridSizer->Add( bootHexFileLabel, 0, wxALL, 5 );

	// Same picker rules as the main hex picker, with a sunken border added.
	m_bootHexFilePicker = new wxFilePickerCtrl( m_bootGroupSizer->GetStaticBox(), wxID_ANY, wxEmptyString, wxT("Select a file"), wxT("*.hex"), wxDefaultPosition, wxSize( 200,-1 ), wxFLP_OPEN|wxFLP_FILE_MUST_EXIST|wxFLP_USE_TEXTCTRL|wxBORDER_SUNKEN );
	bootFileGridSizer->Add( m_bootHexFilePicker, 0, wxALL|wxEXPAND, 5 );

	wxStaticText* bootChecksumLabel;
	bootChecksumLabel = new wxStaticText( m_bootGroupSizer->GetStaticBox(), wxID_ANY, wxT("BootCheckSum:"), wxDefaultPosition, wxDefaultSize, 0 );
	bootChecksumLabel->Wrap( -1 );
	bootFileGridSizer->Add( bootChecksumLabel, 0, wxALL|wxALIGN_RIGHT, 5 );

	m_bootChecksumText = new wxTextCtrl( m_bootGroupSizer->GetStaticBox(), wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0 );
	bootFileGridSizer->Add( m_bootChecksumText, 0, wxALL, 5 );


	m_bootGroupSizer->Add( bootFileGridSizer, 0, wxEXPAND|wxALL, 3 );


	// Row 6, spanning all five columns, with a 3-pixel border like the group's inner sizers.
	m_formGridSizer->Add( m_bootGroupSizer, wxGBPosition( 6, 0 ), wxGBSpan( 1, 5 ), wxEXPAND|wxALL, 3 );

	wxStaticBoxSizer* uniqueCodeGroupSizer;
	// Row 7 holds the unique code Yes and No pair as its own radio group, started by wxRB_GROUP on
	// Yes.
	uniqueCodeGroupSizer = new wxStaticBoxSizer( new wxStaticBox( m_panel, wxID_ANY, wxT("2 Word Unique Code") ), wxHORIZONTAL );

	m_uniqueYesRadio = new wxRadioButton( uniqueCodeGroupSizer->GetStaticBox(), wxID_ANY, wxT("Yes"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP );
	uniqueCodeGroupSizer->Add( m_uniqueYesRadio, 0, wxALL, 5 );

	m_uniqueNoRadio = new wxRadioButton( uniqueCodeGroupSizer->GetStaticBox(), wxID_ANY, wxT("No"), wxDefaultPosition, wxDefaultSize, 0 );
	// No is preselected, so the unique code is off until the user picks Yes.
	m_uniqueNoRadio->SetValue( true );
	uniqueCodeGroupSizer->Add( m_uniqueNoRadio, 0, wxALL, 5 );


	m_formGridSizer->Add( uniqueCodeGroupSizer, wxGBPosition( 7, 0 ), wxGBSpan( 1, 5 ), wxEXPAND|wxALL, 5 );

	wxStaticText* codeNumberLabel;
	codeNumberLabel = new wxStaticText( m_panel, wxID_ANY, wxT("* Code Number :"), wxDefaultPosition, wxDefaultSize, 0 );
	codeNumberLabel->Wrap( -1 );
	m_formGridSizer->Add( codeNumberLabel, wxGBPosition( 8, 0 ), wxGBSpan( 1, 1 ), wxALL|wxALIGN_RIGHT, 5 );

	wxBoxSizer* codeNumberSizer;
	codeNumberSizer = new wxBoxSizer( wxHORIZONTAL );

	m_codeNumberText = new wxTextCtrl( m_panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0 );
	// Proportion 1 lets the code field take whatever width the note label beside it leaves.
	codeNumberSizer->Add( m_codeNumberText, 1, wxALL, 5 );

	wxStaticText* contactLabel;
	contactLabel = new wxStaticText( m_panel, wxID_ANY, wxT("(Please contact Quarn!)"), wxDefaultPosition, wxDefaultSize, 0 );
	contactLabel->Wrap( -1 );
	codeNumberSizer->Add( contactLabel, 0, wxALL|wxALIGN_CENTER_VERTICAL, 5 );


	// No border here because the code field and the note already carry their own 5-pixel borders.
	m_formGridSizer->Add( codeNumberSizer, wxGBPosition( 8, 1 ), wxGBSpan( 1, 4 ), wxEXPAND, 0 );

	wxStaticBoxSizer* packageMarkGroupSizer;
	// Row 9: the left half holds the mark style radios over the mark text, the right half holds
	// two note lines; both halves have proportion 1 and split the width evenly.
	packageMarkGroupSizer = new wxStaticBoxSizer( new wxStaticBox( m_panel, wxID_ANY, wxT("Package Mark  (For package type only)") ), wxHORIZONTAL );

	wxBoxSizer* markFormSizer;
	markFormSizer = new wxBoxSizer( wxVERTICAL );

	wxBoxSizer* markFormRadioSizer;
	markFormRadioSizer = new wxBoxSizer( wxHORIZONTAL );

	m_quarnFormRadio = new wxRadioButton( packageMarkGroupSizer->GetStaticBox(), wxID_ANY, wxT("Quarn Form"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP );
	// The first mark style is the default, matching the preset mark text below.
	m_quarnFormRadio->SetValue( true );
	markFormRadioSizer->Add( m_quarnFormRadio, 0, wxALL, 5 );

	m_customerFormRadio = new wxRadioButton( packageMarkGroupSizer->GetStaticBox(), wxID_ANY, wxT("Customer Form"), wxDefaultPosition, wxDefaultSize, 0 );
	markFormRadioSizer->Add( m_customerFormRadio, 0, wxALL, 5 );


	markFormSizer->Add( markFormRadioSizer, 0, wxEXPAND, 0 );

	// Multiline mark box with a three-line preset; the 200-pixel starting width and the matching
	// maximum size keep it from widening when the group grows.
	m_packageMarkText = new wxTextCtrl( packageMarkGroupSizer->GetStaticBox(), wxID_ANY, wxT("QUARN\nProduct no.\nDate code"), wxDefaultPosition, wxSize( 200,-1 ), wxTE_MULTILINE|wxHSCROLL|wxTE_AUTO_URL );
	m_packageMarkText->SetMaxSize( wxSize( 200,-1 ) );

	// Proportion 1 in the vertical sizer lets the box take the height left under the radios.
	markFormSizer->Add( m_packageMarkText, 1, wxALL, 5 );


	packageMarkGroupSizer->Add( markFormSizer, 1, wxEXPAND, 5 );

	wxBoxSizer* markNoteSizer;
	markNoteSizer = new wxBoxSizer( wxVERTICAL );

	// The note is split over two labels that stack vertically in the right half of the group.
	m_markNote1Label = new wxStaticText( packageMarkGroupSizer->GetStaticBox(), wxID_ANY, wxT("(Note:QFN(3x3, 4x4) and MSOP(8/10 PIN)"), wxDefaultPosition, wxDefaultSize, 0 );
	m_markNote1Label->Wrap( -1 );
	markNoteSizer->Add( m_markNote1Label, 0, wxALL, 5 );

	m_markNote2Label = new wxStaticText( packageMarkGroupSizer->GetStaticBox(), wxID_ANY, wxT("limit of 10 characters.)"), wxDefaultPosition, wxDefaultSize, 0 );
	m_markNote2Label->Wrap( -1 );
	markNoteSizer->Add( m_markNote2Label, 0, wxALL, 5 );


	packageMarkGroupSizer->Add( markNoteSizer, 1, wxEXPAND, 5 );


	m_formGridSizer->Add( packageMarkGroupSizer, wxGBPosition( 9, 0 ), wxGBSpan( 1, 5 ), wxEXPAND|wxALL, 5 );

	wxStaticText* remarkLabel;
	remarkLabel = new wxStaticText( m_panel, wxID_ANY, wxT("Remark :"), wxDefaultPosition, wxDefaultSize, 0 );
	remarkLabel->Wrap( -1 );
	m_formGridSizer->Add( remarkLabel, wxGBPosition( 10, 0 ), wxGBSpan( 1, 1 ), wxALL, 5 );

	m_remarkText = new wxTextCtrl( m_panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0 );
	m_formGridSizer->Add( m_remarkText, wxGBPosition( 10, 1 ), wxGBSpan( 1, 4 ), wxALL|wxEXPAND, 5 );


	// Only column 2 and row 4 stretch when the frame exceeds its minimum; every other row and
	// column keeps its natural size.
	m_formGridSizer->AddGrowableCol( 2 );
	m_formGridSizer->AddGrowableRow( 4 );

	// The form grid and the status area both have proportion 1, so extra height is shared equally
	// between them.
	panelSizer->Add( m_formGridSizer, 1, wxEXPAND|wxBOTTOM, 5 );

	wxBoxSizer* statusSizer;
	statusSizer = new wxBoxSizer( wxVERTICAL );

	wxStaticText* statusLabel;
	statusLabel = new wxStaticText( m_panel, wxID_ANY, wxT("Status"), wxDefaultPosition, wxDefaultSize, 0 );
	statusLabel->Wrap( -1 );
	statusSizer->Add( statusLabel, 0, wxLEFT|wxRIGHT|wxTOP, 5 );

	// Multiline status box that expands to fill its share of the spare height.
	m_statusText = new wxTextCtrl( m_panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE );
	statusSizer->Add( m_statusText, 1, wxEXPAND|wxLEFT|wxRIGHT|wxBOTTOM, 5 );


	panelSizer->Add( statusSizer, 1, wxEXPAND|wxTOP, 5 );

	wxBoxSizer* buttonSizer;
	buttonSizer = new wxBoxSizer( wxHORIZONTAL );

	m_generateButton = new wxButton( m_panel, wxID_ANY, wxT("Generate"), wxDefaultPosition, wxDefaultSize, 0 );
	buttonSizer->Add( m_generateButton, 0, wxALL, 5 );

	// wxID_CANCEL gives the button the stock cancel id; its click still reaches OnCancelClick
	// through the binding below.
	m_cancelButton = new wxButton( m_panel, wxID_CANCEL, wxT("Cancel"), wxDefaultPosition, wxDefaultSize, 0 );
	buttonSizer->Add( m_cancelButton, 0, wxALL, 5 );


	// Proportion 0 with right alignment keeps the buttons at natural size on the right edge.
	panelSizer->Add( buttonSizer, 0, wxALIGN_RIGHT|wxALL, 5 );


	// The panel takes ownership of its sizer; Layout places the children and Fit sizes the panel
	// to the sizer's minimum before the panel joins the frame sizer.
	m_panel->SetSizer( panelSizer );
	m_panel->Layout();
	panelSizer->Fit( m_panel );
	frameSizer->Add( m_panel, 1, wxEXPAND, 0 );


	this->SetSizer( frameSizer );
	this->Layout();

	// Centres the frame on the screen in both directions.
	this->Centre( wxBOTH );

	// Connect Events
	m_companyText->Bind( wxEVT_TEXT, &MyFrame1::OnCompanyText, this );
	// Each control event is bound to a virtual handler of this class, so a derived frame that
	// overrides the handler receives it; handlers left alone fall to the defaults, which call
	// Skip.
	m_chipNameCombo->Bind( wxEVT_COMBOBOX, &MyFrame1::OnChipNameSelected, this );
	// Typing into the combo fires this text handler on every edit, separately from picking from
	// the list.
	m_chipNameCombo->Bind( wxEVT_TEXT, &MyFrame1::OnChipNameText, this );
	m_packageNameText->Bind( wxEVT_TEXT, &MyFrame1::OnPackageNameText, this );
	m_chipIsSameCheck->Bind( wxEVT_CHECKBOX, &MyFrame1::OnChipIsSameClicked, this );
	m_hexFilePicker->Bind( wxEVT_FILEPICKER_CHANGED, &MyFrame1::OnHexFileChanged, this );
	m_codeNumberText->Bind( wxEVT_TEXT, &MyFrame1::OnCodeNumberText, this );
	// Both unique code radios share one handler, which fires for either choice.
	m_uniqueYesRadio->Bind( wxEVT_RADIOBUTTON, &MyFrame1::OnUniqueCodeSelected, this );
	m_uniqueNoRadio->Bind( wxEVT_RADIOBUTTON, &MyFrame1::OnUniqueCodeSelected, this );
	m_quarnFormRadio->Bind( wxEVT_RADIOBUTTON, &MyFrame1::OnQuarnFormSelected, this );
	m_customerFormRadio->Bind( wxEVT_RADIOBUTTON, &MyFrame1::OnCustomerFormSelected, this );
	m_packageMarkText->Bind( wxEVT_TEXT, &MyFrame1::OnPackageMarkText, this );
	m_bootHexFilePicker->Bind( wxEVT_FILEPICKER_CHANGED, &MyFrame1::OnBootHexFileChanged, this );
	m_statusText->Bind( wxEVT_TEXT, &MyFrame1::OnStatusText, this );
	m_generateButton->Bind( wxEVT_BUTTON, &MyFrame1::OnGenerateClick, this );
	m_cancelButton->Bind( wxEVT_BUTTON, &MyFrame1::OnCancelClick, this );
	// The About item is bound on the frame by its id because menu events go to the frame, not to a
	// child control.
	this->Bind( wxEVT_MENU, &MyFrame1::OnAboutSelected, this, wxID_ABOUT );
	// The boot radios get separate Yes and No handlers, unlike the unique code pair.
	m_bootYesRadio->Bind( wxEVT_RADIOBUTTON, &MyFrame1::OnCustomerBootYes, this );
	m_bootNoRadio->Bind( wxEVT_RADIOBUTTON, &MyFrame1::OnCustomerBootNo, this );
}
