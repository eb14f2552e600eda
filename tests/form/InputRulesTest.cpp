/*
 * Checks the M0FormModel input rules applied per keystroke, and the full validation report, on a
 * model started with a one-chip catalogue. Edit imitates a text control: it sets the new text and
 * caret, clears any requested selection so an earlier one cannot satisfy an assertion, and calls
 * the field's handler. A rejected edit rolls the field back to the last accepted text and reports
 * why. The tests pin down where the caret goes, how a paste is undone, the package mark's line
 * limits and its date-code rule.
 */
#include "FakePlatform.h"
#include "M0FormModel.h"
#include "TempDir.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<wxString>;

// The rules as they act on typing, on a started window with an empty catalogue section.
class InputRules : public testing::Test {
protected:
    InputRules() : m_cwd(m_dir.Path())
    {
        m_dir.Write("ChipInfo.ini", "[ChipList]\r\nCount=1\r\nChip0=QX32A101, QX32A101, 0x4000\r\n");
        m_model.Startup();
    }

    // The field's text after a keystroke or paste, with the caret after the edit.
    void Edit(TextFieldState& field, void (FormModel::*handler)(), const wxString& text, long caret = -1)
    {
        field.text = text;
        // Any negative caret means the end of the text, as after typing; paste cases pass the
        // position just after the inserted text.
        field.caret = caret < 0 ? static_cast<long>(text.length()) : caret;
        field.requestedRange.reset();
        (m_model.*handler)();
    }

    void EditCodeNumber(const wxString& text, long caret = -1) { Edit(m_model.codeNumber, &FormModel::OnCodeNumberText, text, caret); }
    void EditMark(const wxString& text, long caret = -1) { Edit(m_model.packageMark, &FormModel::OnPackageMarkText, text, caret); }

    TempDir m_dir;
    ScopedCurrentDirectory m_cwd;
    FakePlatform m_platform;
    M0FormModel m_model{m_platform};
};

} // namespace

TEST_F(InputRules, RejectedCodeNumberCharacterRestoresTheLastAcceptedText)
{
    EditCodeNumber("a");
    EditCodeNumber("ab");
    m_model.generate.enabled = true; // the rule leaves the button as it was
    EditCodeNumber("ab-");
    // The rejected "-" is removed, and the caret goes where the insertion began: caret 3 minus one
    // inserted character gives 2.
    EXPECT_EQ(m_model.codeNumber.text, "ab");
    ASSERT_TRUE(m_model.codeNumber.requestedRange);
    EXPECT_EQ(m_model.codeNumber.requestedRange->from, 2);
    EXPECT_EQ(m_model.Status().Lines(), (Lines{"Invalid Input \"-\" in Code Number.",
                                               "Code Number must only contains English and Number characters."}));
    EXPECT_TRUE(m_model.generate.enabled);

    // The restoring write passed without re-running the rule; the next edit is checked again.
    EditCodeNumber("abC");
    EXPECT_EQ(m_model.codeNumber.text, "abC");
}

TEST_F(InputRules, PastedTextIsUndoneWholeAndAFirstRejectedEditEmptiesTheField)
{
    // A first edit on an empty field is rejected for its space. With nothing accepted yet, the
    // whole paste is undone to an empty field.
    EditCodeNumber("x y", 3);
    EXPECT_EQ(m_model.codeNumber.text, "");
    EXPECT_EQ(m_model.Status().Lines().front(), "Invalid Input \" \" in Code Number.");

    EditCodeNumber("AB12");
    // A "-" inserted at the front with the caret at 1 is undone, and the caret returns to 1 - 1 =
    // 0.
    EditCodeNumber("-AB12", 1);
    EXPECT_EQ(m_model.codeNumber.text, "AB12");
    EXPECT_EQ(m_model.codeNumber.requestedRange->from, 0);
}

TEST_F(InputRules, MarkLinesAreLimitedInCountAndLength)
{
    const wxString thirty(30, 'M');
    EditMark(thirty + "\nDate code");
    EXPECT_EQ(m_model.Record().markLines[0], thirty);
    EXPECT_EQ(m_model.packageMark.text, thirty + "\nDate code");

    // A 31st character is cut, leaving the thirty-character line, and the caret is requested at
    // 30.
    EditMark(thirty + "M\nDate code", 31);
    EXPECT_EQ(m_model.packageMark.text, thirty + "\nDate code");
    EXPECT_EQ(m_model.Status().Lines(), Lines{"Warning: Each line of Package Mark only allow 30 characters."});
    EXPECT_EQ(m_model.packageMark.requestedRange->from, 30);

    EditMark("1\n2\n3\n4\nDate code");
    // Five lines are allowed, so the newline that would start a sixth is rejected and the
    // five-line text returns.
    EditMark("1\n2\n3\n4\nDate code\n");
    EXPECT_EQ(m_model.packageMark.text, "1\n2\n3\n4\nDate code");
    EXPECT_EQ(m_model.Status().Lines(), Lines{"Warning: Package Mark only allow 5 lines."});
}

TEST_F(InputRules, MarkWithoutDateCodeStaysButIsNotAccepted)
{
    struct Case {
        const char* mark;
        bool hasDateCode;
    };
    // "date code" is found ignoring case anywhere in the mark, but with exactly one space:
    // "datecode" and two spaces fail.
    const Case cases[] = {
        {"QUARN\nDATE CODE", true}, {"lot date code 12", true}, {"datecode", false}, {"date  code", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        EditMark(c.mark);
        // A mark without a date code stays in the field and is reported. As the check below shows,
        // it is never taken as the accepted text.
        EXPECT_EQ(m_model.packageMark.text, c.mark);
        const bool reported = m_model.Status().Lines().front() == "Package mark must contains  \"Date code\".";
        EXPECT_EQ(reported, !c.hasDateCode);
    }
    // The last accepted mark is still the one with a date code: a rejected edit returns to it.
    EditMark("a\nb\nc\nd\ne\nf");
    EXPECT_EQ(m_model.packageMark.text, "lot date code 12");
}

TEST_F(InputRules, EmptyFormReportsEveryMissingEntryInOrder)
{
    m_model.chipName.text.clear();
    m_model.packageName.text.clear();
    m_model.packageMark.text.clear();
    // With nothing chosen or typed, every check fails, and the report lists them in the order the
    // checks run.
    EXPECT_FALSE(m_model.ValidateInputs());
    EXPECT_EQ(m_model.Status().Lines(),
              (Lines{"Chip Name cannot be empty!", "Hex File cannot be empty!", "Package name cannot be empty!",
                     "Company cannot be empty!", "Code Number cannot be empty!",
                     "Package mark must contains  \"Date code\"."}));
}

TEST_F(InputRules, ChipNameIsKnownIgnoringCaseButNotTrimmed)
{
    // Case is ignored, but the name is not trimmed, so a trailing space makes it unknown.
    for (const char* chip : {"qx32a101", "QX32A101"}) {
        m_model.chipName.text = chip;
        m_model.ValidateInputs();
        EXPECT_EQ(m_model.Status().Text().find("Invalid Chip Name!"), wxString::npos) << chip;
    }
    m_model.chipName.text = "QX32A101 ";
    m_model.ValidateInputs();
    EXPECT_NE(m_model.Status().Text().find("Invalid Chip Name!"), wxString::npos);
}

TEST_F(InputRules, CodeNumberSecurityChoiceGoesIntoTheRecord)
{
    m_model.codeSecurity.items = {"CS0", "CS1", "CS2"};
    m_model.codeSecurity.selection = 2;
    m_model.OnCodeSecuritySelected();
    // The record takes the chosen item's text, not its index.
    EXPECT_EQ(m_model.Record().securityLevel, "CS2");
}
