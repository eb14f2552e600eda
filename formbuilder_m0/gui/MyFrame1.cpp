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
	// The frame cannot be shrunk below 580 by 970 pixels, and no maximum is set.
	// ApprovalFormGeneratorMyFrame1 passes a width of 580 and a height taken from
	// M0FormModel::InitialWindowHeight.
	this->SetSizeHints( wxSize( 580,970 ), wxDefaultSize );

	// Help is the only menu. Its About item uses the standard wxID_ABOUT id and the F1
	// accelerator, and it is bound to OnAboutSelected at the end of the constructor.
	m_menubar = new wxMenuBar( 0 );
	m_helpMenu = new wxMenu();
	wxMenuItem* aboutMenuItem;
	aboutMenuItem = new wxMenuItem( m_helpMenu, wxID_ABOUT, wxString( wxT("About Approval Form Generator...") ) + wxT('\t') + wxT("F1"), wxEmptyString, wxITEM_NORMAL );
	m_helpMenu->Append( aboutMenuItem );

	m_menubar->Append( m_helpMenu, wxT("&Help") );

	this->SetMenuBar( m_menubar );

	// frameSizer holds only the panel. Every control below is a child of m_panel or of a static
	// box on it.
	wxBoxSizer* frameSizer;
	frameSizer = new wxBoxSizer( wxVERTICAL );

	m_panel = new wxPanel( this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL );
	wxBoxSizer* panelSizer;
	panelSizer = new wxBoxSizer( wxVERTICAL );

	wxBoxSizer* companySizer;
	companySizer = new wxBoxSizer( wxHORIZONTAL );

	wxStaticText* companyLabel;
	// A leading asterisk marks six labels: Company, Chip Name, Package Name, Hex File, Code
	// Security and Code Number. Wrap(-1) keeps each label on one line.
	companyLabel = new wxStaticText( m_panel, wxID_ANY, wxT("* Company : "), wxDefaultPosition, wxDefaultSize, 0 );
	companyLabel->Wrap( -1 );
	companySizer->Add( companyLabel, 0, wxALL, 5 );

	// With proportion 1, the company field takes the rest of the row's width.
	m_companyText = new wxTextCtrl( m_panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0 );
	companySizer->Add( m_companyText, 1, wxALL, 5 );


	panelSizer->Add( companySizer, 0, wxEXPAND|wxALL, 3 );

	wxStaticBoxSizer* chipGroupSizer;
	// The chip group's box has an empty caption, so only its border shows.
	chipGroupSizer = new wxStaticBoxSizer( new wxStaticBox( m_panel, wxID_ANY, wxEmptyString ), wxVERTICAL );

	wxFlexGridSizer* chipGridSizer;
	// The grid has two columns, label and field, and grows rows as controls are added. Only column
	// 1 widens with the window.
	chipGridSizer = new wxFlexGridSizer( 0, 2, 0, 0 );
	chipGridSizer->AddGrowableCol( 1 );
	chipGridSizer->SetFlexibleDirection( wxBOTH );
	chipGridSizer->SetNonFlexibleGrowMode( wxFLEX_GROWMODE_SPECIFIED );

	wxStaticText* chipNameLabel;
	// Controls inside a static box sizer are created as children of its box rather than of the
	// panel.
	chipNameLabel = new wxStaticText( chipGroupSizer->GetStaticBox(), wxID_ANY, wxT("* Chip Name:"), wxDefaultPosition, wxDefaultSize, 0 );
	chipNameLabel->Wrap( -1 );
	chipGridSizer->Add( chipNameLabel, 0, wxALL|wxALIGN_RIGHT, 5 );

	// The drop-down lists three chip names and starts on the third. Being wxCB_DROPDOWN, it also
	// takes typed text.
	m_chipNameCombo = new wxComboBox( chipGroupSizer->GetStaticBox(), wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, NULL, wxCB_DROPDOWN );
	m_chipNameCombo->Append( wxT("QX32A401") );
	m_chipNameCombo->Append( wxT("QX32A402") );
	m_chipNameCombo->Append( wxT("QX32A403") );
	m_chipNameCombo->SetSelection( 2 );
	chipGridSizer->Add( m_chipNameCombo, 0, wxALL, 5 );

	wxStaticText* packageNameLabel;
	packageNameLabel = new wxStaticText( chipGroupSizer->GetStaticBox(), wxID_ANY, wxT("* Package Name:"), wxDefaultPosition, wxDefaultSize, 0 );
	packageNameLabel->Wrap( -1 );
	chipGridSizer->Add( packageNameLabel, 0, wxALL|wxALIGN_RIGHT, 5 );

	wxBoxSizer* packageNameSizer;
	packageNameSizer = new wxBoxSizer( wxHORIZONTAL );

	// With proportion 0, the package name field keeps its default width and leaves room for the
	// checkbox beside it.
	m_packageNameText = new wxTextCtrl( chipGroupSizer->GetStaticBox(), wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0 );
	packageNameSizer->Add( m_packageNameText, 0, wxALL, 5 );

	// The caption's quotes are escaped inside the wide string.
	m_chipIsSameCheck = new wxCheckBox( chipGroupSizer->GetStaticBox(), wxID_ANY, wxT("\"Chip\" is same!"), wxDefaultPosition, wxDefaultSize, 0 );
	packageNameSizer->Add( m_chipIsSameCheck, 0, wxALL|wxALIGN_CENTER, 5 );


	chipGridSizer->Add( packageNameSizer, 1, wxEXPAND, 0 );


	chipGroupSizer->Add( chipGridSizer, 1, wxEXPAND|wxALL, 2 );


	panelSizer->Add( chipGroupSizer, 0, wxEXPAND|wxALL, 3 );

	wxStaticBoxSizer* romGroupSizer;
	// The Customer ROM Code group holds the YES/NO radios and, below them, the hex file and its
	// checksum.
	romGroupSizer = new wxStaticBoxSizer( new wxStaticBox( m_panel, wxID_ANY, wxT("Customer ROM Code") ), wxVERTICAL );

	wxBoxSizer* romRadioSizer;
	romRadioSizer = new wxBoxSizer( wxHORIZONTAL );

	// wxRB_GROUP on YES starts a radio group that NO joins, so only one of the two can be set. YES
	// starts set.
	m_romYesRadio = new wxRadioButton( romGroupSizer->GetStaticBox(), wxID_ANY, wxT("YES"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP );
	m_romYesRadio->SetValue( true );
	romRadioSizer->Add( m_romYesRadio, 0, wxALL, 5 );

	m_romNoRadio = new wxRadioButton( romGroupSizer->GetStaticBox(), wxID_ANY, wxT("NO"), wxDefaultPosition, wxDefaultSize, 0 );
	romRadioSizer->Add( m_romNoRadio, 0, wxALL, 5 );


	romGroupSizer->Add( romRadioSizer, 0, wxALL, 5 );

	wxFlexGridSizer* romFileGridSizer;
	romFileGridSizer = new wxFlexGridSizer( 0, 2, 0, 0 );
	romFileGridSizer->AddGrowableCol( 1 );
	romFileGridSizer->SetFlexibleDirection( wxBOTH );
	romFileGridSizer->SetNonFlexibleGrowMode( wxFLEX_GROWMODE_SPECIFIED );

	wxStaticText* hexFileLabel;
	hexFileLabel = new wxStaticText( romGroupSizer->GetStaticBox(), wxID_ANY, wxT("* Hex File:"), wxDefaultPosition, wxDefaultSize, 0 );
	hexFileLabel->Wrap( -1 );
	romFileGridSizer->Add( hexFileLabel, 0, wxALL|wxALIGN_RIGHT, 5 );

	// The hex picker offers only *.hex files, accepts only a file that exists, and shows the path
	// in an editable text field. Its minimum width is 200 pixels.
	m_hexFilePicker = new wxFilePickerCtrl( romGroupSizer->GetStaticBox(), wxID_ANY, wxEmptyString, wxT("Select a file"), wxT("*.hex"), wxDefaultPosition, wxSize( 200,-1 ), wxFLP_OPEN|wxFLP_FILE_MUST_EXIST|wxFLP_USE_TEXTCTRL|wxBORDER_SUNKEN );
	m_hexFilePicker->SetMinSize( wxSize( 200,-1 ) );

	romFileGridSizer->Add( m_hexFilePicker, 0, wxALL|wxEXPAND, 5 );

	wxStaticText* checksumLabel;
	checksumLabel = new wxStaticText( romGroupSizer->GetStaticBox(), wxID_ANY, wxT("CheckSum:"), wxDefaultPosition, wxDefaultSize, 0 );
	checksumLabel->Wrap( -1 );
	romFileGridSizer->Add( checksumLabel, 0, wxALL|wxALIGN_RIGHT, 5 );

	// The checksum is shown in a plain text control, with no event bound to it.
	m_checksumText = new wxTextCtrl( romGroupSizer->GetStaticBox(), wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0 );
	romFileGridSizer->Add( m_checksumText, 0, wxALL, 5 );


	romGroupSizer->Add( romFileGridSizer, 0, wxEXPAND|wxALL, 5 );


	panelSizer->Add( romGroupSizer, 0, wxEXPAND|wxALL, 3 );

	wxStaticBoxSizer* bootGroupSizer;
	// The boot group has the same layout as the ROM group but starts on NO.
	bootGroupSizer = new wxStaticBoxSizer( new wxStaticBox( m_panel, wxID_ANY, wxT("Customer Boot Code") ), wxVERTICAL );

	wxBoxSizer* bootRadioSizer;
	bootRadioSizer = new wxBoxSizer( wxHORIZONTAL );

	m_bootYesRadio = new wxRadioButton( bootGroupSizer->GetStaticBox(), wxID_ANY, wxT("YES"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP );
	bootRadioSizer->Add( m_bootYesRadio, 0, wxALL, 5 );

	m_bootNoRadio = new wxRadioButton( bootGroupSizer->GetStaticBox(), wxID_ANY, wxT("NO"), wxDefaultPosition, wxDefaultSize, 0 );
	m_bootNoRadio->SetValue( true );
	bootRadioSizer->Add( m_bootNoRadio, 0, wxALL, 5 );


	bootGroupSizer->Add( bootRadioSizer, 0, wxALL, 5 );

	wxFlexGridSizer* bootFileGridSizer;
	bootFileGridSizer = new wxFlexGridSizer( 0, 2, 0, 0 );
	bootFileGridSizer->AddGrowableCol( 1 );
	bootFileGridSizer->SetFlexibleDirection( wxBOTH );
	bootFileGridSizer->SetNonFlexibleGrowMode( wxFLEX_GROWMODE_SPECIFIED );

	wxStaticText* bootHexFileLabel;
	bootHexFileLabel = new wxStaticText( bootGroupSizer->GetStaticBox(), wxID_ANY, wxT("Boot Hex File:"), wxDefaultPosition, wxDefaultSize, 0 );
	bootHexFileLabel->Wrap( -1 );
	bootFileGridSizer->Add( bootHexFileLabel, 0, wxALL|wxALIGN_RIGHT, 5 );

	// This picker uses the same filter and flags as the hex picker but has no fixed minimum width.
	m_bootHexFilePicker = new wxFilePickerCtrl( bootGroupSizer->GetStaticBox(), wxID_ANY, wxEmptyString, wxT("Select a file"), wxT("*.hex"), wxDefaultPosition, wxDefaultSize, wxFLP_OPEN|wxFLP_FILE_MUST_EXIST|wxFLP_USE_TEXTCTRL|wxBORDER_SUNKEN );
	bootFileGridSizer->Add( m_bootHexFilePicker, 0, wxALL|wxEXPAND, 5 );

	wxStaticText* bootChecksumLabel;
	bootChecksumLabel = new wxStaticText( bootGroupSizer->GetStaticBox(), wxID_ANY, wxT("BootCheckSum:"), wxDefaultPosition, wxDefaultSize, 0 );
	bootChecksumLabel->Wrap( -1 );
	bootFileGridSizer->Add( bootChecksumLabel, 0, wxALL|wxALIGN_RIGHT, 5 );

	m_bootChecksumText = new wxTextCtrl( bootGroupSizer->GetStaticBox(), wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0 );
	bootFileGridSizer->Add( m_bootChecksumText, 0, wxALL, 5 );


	bootGroupSizer->Add( bootFileGridSizer, 0, wxEXPAND|wxALL, 5 );


	panelSizer->Add( bootGroupSizer, 0, wxEXPAND|wxALL, 3 );

	wxStaticBoxSizer* uniqueCodeGroupSizer;
	// The unique code group holds only a YES/NO pair, which starts on NO.
	uniqueCodeGroupSizer = new wxStaticBoxSizer( new wxStaticBox( m_panel, wxID_ANY, wxT("2 Word Unique Code") ), wxVERTICAL );

	wxBoxSizer* uniqueRadioSizer;
	uniqueRadioSizer = new wxBoxSizer( wxHORIZONTAL );

	m_uniqueYesRadio = new wxRadioButton( uniqueCodeGroupSizer->GetStaticBox(), wxID_ANY, wxT("YES"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP );
	uniqueRadioSizer->Add( m_uniqueYesRadio, 0, wxALL, 5 );

	m_uniqueNoRadio = new wxRadioButton( uniqueCodeGroupSizer->GetStaticBox(), wxID_ANY, wxT("NO"), wxDefaultPosition, wxDefaultSize, 0 );
	m_uniqueNoRadio->SetValue( true );
	uniqueRadioSizer->Add( m_uniqueNoRadio, 0, wxALL, 5 );


	uniqueCodeGroupSizer->Add( uniqueRadioSizer, 0, wxALL, 5 );


	panelSizer->Add( uniqueCodeGroupSizer, 0, wxEXPAND|wxALL, 3 );

	wxBoxSizer* codeSecuritySizer;
	codeSecuritySizer = new wxBoxSizer( wxHORIZONTAL );

	wxStaticText* codeSecurityLabel;
	codeSecurityLabel = new wxStaticText( m_panel, wxID_ANY, wxT("* Code Security : "), wxDefaultPosition, wxDefaultSize, 0 );
	codeSecurityLabel->Wrap( -1 );
	codeSecuritySizer->Add( codeSecurityLabel, 0, wxALL, 5 );

	// There are four fixed choices, CS0 to CS3, and CS0 starts selected. The count comes from the
	// array's size, so it follows any change to the list.
	wxString codeSecurityChoices[] = { wxT("CS0"), wxT("CS1"), wxT("CS2"), wxT("CS3") };
	int codeSecurityChoiceCount = sizeof( codeSecurityChoices ) / sizeof( wxString );
	m_codeSecurityChoice = new wxChoice( m_panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, codeSecurityChoiceCount, codeSecurityChoices, 0 );
	m_codeSecurityChoice->SetSelection( 0 );
	codeSecuritySizer->Add( m_codeSecurityChoice, 1, wxALL|wxEXPAND, 5 );


	panelSizer->Add( codeSecuritySizer, 0, wxEXPAND|wxALL, 3 );

	wxBoxSizer* codeNumberSizer;
	codeNumberSizer = new wxBoxSizer( wxHORIZONTAL );

	wxStaticText* codeNumberLabel;
	codeNumberLabel = new wxStaticText( m_panel, wxID_ANY, wxT("* Code Number : "), wxDefaultPosition, wxDefaultSize, 0 );
	codeNumberLabel->Wrap( -1 );
	codeNumberSizer->Add( codeNumberLabel, 0, wxALL, 5 );

	m_codeNumberText = new wxTextCtrl( m_panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0 );
	codeNumberSizer->Add( m_codeNumberText, 1, wxALL|wxEXPAND, 5 );

	wxStaticText* contactLabel;
	// This note sits beside the code number field and is centred vertically in the row.
	contactLabel = new wxStaticText( m_panel, wxID_ANY, wxT("(Please contact Quarn!)"), wxDefaultPosition, wxDefaultSize, 0 );
	contactLabel->Wrap( -1 );
	codeNumberSizer->Add( contactLabel, 0, wxALL|wxALIGN_CENTER, 3 );


	panelSizer->Add( codeNumberSizer, 0, wxEXPAND|wxALL, 3 );

	wxBoxSizer* packageMarkSizer;
	packageMarkSizer = new wxBoxSizer( wxVERTICAL );

	wxStaticBoxSizer* packageMarkGroupSizer;
	// The package mark group puts the form radios and mark text on the left and two note lines on
	// the right; each half has proportion 1.
	packageMarkGroupSizer = new wxStaticBoxSizer( new wxStaticBox( m_panel, wxID_ANY, wxT("Package Mark  (For package type only)") ), wxHORIZONTAL );

	wxBoxSizer* markFormSizer;
	markFormSizer = new wxBoxSizer( wxVERTICAL );

	wxBoxSizer* markFormRadioSizer;
	markFormRadioSizer = new wxBoxSizer( wxHORIZONTAL );

	// Quarn Form starts selected, and Customer Form joins its radio group.
	m_quarnFormRadio = new wxRadioButton( packageMarkGroupSizer->GetStaticBox(), wxID_ANY, wxT("Quarn Form"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP );
	m_quarnFormRadio->SetValue( true );
	markFormRadioSizer->Add( m_quarnFormRadio, 0, wxALL, 5 );

	m_customerFormRadio = new wxRadioButton( packageMarkGroupSizer->GetStaticBox(), wxID_ANY, wxT("Customer Form"), wxDefaultPosition, wxDefaultSize, 0 );
	markFormRadioSizer->Add( m_customerFormRadio, 0, wxALL, 5 );


	markFormSizer->Add( markFormRadioSizer, 0, wxEXPAND, 0 );

	// The mark text starts with three lines. It is multi-line with horizontal scrolling, and its
	// width is capped at 200 pixels.
	m_packageMarkText = new wxTextCtrl( packageMarkGroupSizer->GetStaticBox(), wxID_ANY, wxT("QUARN\nProduct no.\nDate code"), wxDefaultPosition, wxSize( 200,-1 ), wxTE_MULTILINE|wxHSCROLL|wxTE_AUTO_URL );
	m_packageMarkText->SetMaxSize( wxSize( 200,-1 ) );

	markFormSizer->Add( m_packageMarkText, 1, wxALL, 5 );


	packageMarkGroupSizer->Add( markFormSizer, 1, wxEXPAND, 5 );

	wxBoxSizer* markNoteSizer;
	markNoteSizer = new wxBoxSizer( wxVERTICAL );

	// The note is split over two labels, one per line.
	m_markNote1Label = new wxStaticText( packageMarkGroupSizer->GetStaticBox(), wxID_ANY, wxT("(Note:QFN(3x3, 4x4) and MSOP(8/10 PIN)"), wxDefaultPosition, wxDefaultSize, 0 );
	m_markNote1Label->Wrap( -1 );
	markNoteSizer->Add( m_markNote1Label, 0, wxALL, 5 );

	m_markNote2Label = new wxStaticText( packageMarkGroupSizer->GetStaticBox(), wxID_ANY, wxT("limit of 10 characters.)"), wxDefaultPosition, wxDefaultSize, 0 );
	m_markNote2Label->Wrap( -1 );
	markNoteSizer->Add( m_markNote2Label, 0, wxALL, 5 );


	packageMarkGroupSizer->Add( markNoteSizer, 1, wxEXPAND, 5 );


	packageMarkSizer->Add( packageMarkGroupSizer, 1, wxEXPAND, 0 );


	panelSizer->Add( packageMarkSizer, 0, wxEXPAND|wxALL, 3 );

	wxBoxSizer* remarkSizer;
	remarkSizer = new wxBoxSizer( wxHORIZONTAL );

	wxStaticText* remarkLabel;
	remarkLabel = new wxStaticText( m_panel, wxID_ANY, wxT("Remark :"), wxDefaultPosition, wxDefaultSize, 0 );
	remarkLabel->Wrap( -1 );
	remarkSizer->Add( remarkLabel, 0, wxALL, 5 );

	// With proportion 1 and wxEXPAND, the remark field fills the row beside its label.
	m_remarkText = new wxTextCtrl( m_panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0 );
	remarkSizer->Add( m_remarkText, 1, wxALL|wxEXPAND, 5 );


	panelSizer->Add( remarkSizer, 0, wxEXPAND|wxALL, 3 );

	wxBoxSizer* statusSizer;
	statusSizer = new wxBoxSizer( wxVERTICAL );

	wxStaticText* statusLabel;
	statusLabel = new wxStaticText( m_panel, wxID_ANY, wxT("Status"), wxDefaultPosition, wxDefaultSize, 0 );
	statusLabel->Wrap( -1 );
	statusSizer->Add( statusLabel, 0, wxLEFT|wxRIGHT|wxTOP, 5 );

	// The Status box is multi-line. It is the only item added to panelSizer with proportion 1, so
	// it takes all of the panel's spare height.
	m_statusText = new wxTextCtrl( m_panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE );
	statusSizer->Add( m_statusText, 1, wxEXPAND|wxLEFT|wxRIGHT|wxBOTTOM, 5 );


	panelSizer->Add( statusSizer, 1, wxEXPAND|wxALL, 3 );

	wxBoxSizer* buttonSizer;
	buttonSizer = new wxBoxSizer( wxHORIZONTAL );

	// Generate has no fixed id, so its click reaches the model only through the binding to
	// OnGenerateClick.
	m_generateButton = new wxButton( m_panel, wxID_ANY, wxT("Generate"), wxDefaultPosition, wxDefaultSize, 0 );
	buttonSizer->Add( m_generateButton, 0, wxALL, 5 );

	// Cancel has the standard wxID_CANCEL id, and its click still goes to OnCancelClick through an
	// explicit binding.
	m_cancelButton = new wxButton( m_panel, wxID_CANCEL, wxT("Cancel"), wxDefaultPosition, wxDefaultSize, 0 );
	buttonSizer->Add( m_cancelButton, 0, wxALL, 5 );


	// The button row is right-aligned and does not stretch.
	panelSizer->Add( buttonSizer, 0, wxALIGN_RIGHT|wxALL, 3 );


	// The panel is laid out and fitted to its controls before it goes into frameSizer, where it
	// expands to fill the frame.
	m_panel->SetSizer( panelSizer );
	m_panel->Layout();
	panelSizer->Fit( m_panel );
	frameSizer->Add( m_panel, 1, wxEXPAND, 0 );


	this->SetSizer( frameSizer );
	this->Layout();

	// The frame is centred both horizontally and vertically.
	this->Centre( wxBOTH );

	// Connect Events
	m_companyText->Bind( wxEVT_TEXT, &MyFrame1::OnCompanyText, this );
	// Each binding targets a virtual handler of MyFrame1. ApprovalFormGeneratorMyFrame1 overrides
	// the handlers for the ROM radios and the code security choice.
	m_packageNameText->Bind( wxEVT_TEXT, &MyFrame1::OnPackageNameText, this );
	m_chipIsSameCheck->Bind( wxEVT_CHECKBOX, &MyFrame1::OnChipIsSameClicked, this );
	// Each radio has its own handler, so selecting YES or NO raises only that button's event.
	m_romYesRadio->Bind( wxEVT_RADIOBUTTON, &MyFrame1::OnCustomerRomYes, this );
	m_romNoRadio->Bind( wxEVT_RADIOBUTTON, &MyFrame1::OnCustomerRomNo, this );
	m_bootYesRadio->Bind( wxEVT_RADIOBUTTON, &MyFrame1::OnCustomerBootYes, this );
	m_bootNoRadio->Bind( wxEVT_RADIOBUTTON, &MyFrame1::OnCustomerBootNo, this );
	// Both pickers raise wxEVT_FILEPICKER_CHANGED when their chosen file changes.
	m_hexFilePicker->Bind( wxEVT_FILEPICKER_CHANGED, &MyFrame1::OnHexFileChanged, this );
	m_bootHexFilePicker->Bind( wxEVT_FILEPICKER_CHANGED, &MyFrame1::OnBootHexFileChanged, this );
	m_codeSecurityChoice->Bind( wxEVT_CHOICE, &MyFrame1::OnCodeSecuritySelected, this );
	m_codeNumberText->Bind( wxEVT_TEXT, &MyFrame1::OnCodeNumberText, this );
	m_quarnFormRadio->Bind( wxEVT_RADIOBUTTON, &MyFrame1::OnQuarnFormSelected, this );
	m_customerFormRadio->Bind( wxEVT_RADIOBUTTON, &MyFrame1::OnCustomerFormSelected, this );
	m_packageMarkText->Bind( wxEVT_TEXT, &MyFrame1::OnPackageMarkText, this );
	// Changes to the Status box's own text also raise OnStatusText.
	m_statusText->Bind( wxEVT_TEXT, &MyFrame1::OnStatusText, this );
	m_generateButton->Bind( wxEVT_BUTTON, &MyFrame1::OnGenerateClick, this );
	// The About item is bound on the frame by its wxID_ABOUT id, because menu events reach the
	// frame and not a control.
	this->Bind( wxEVT_MENU, &MyFrame1::OnAboutSelected, this, wxID_ABOUT );
	m_cancelButton->Bind( wxEVT_BUTTON, &MyFrame1::OnCancelClick, this );
}
