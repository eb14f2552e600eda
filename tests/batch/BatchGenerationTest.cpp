/*
 * Runs a built generator as a child process in batch mode and checks its exit code, its output
 * lines and the files it leaves. The fixture stages three delivered data files, writes a small
 * firmware hex file in a separate temporary folder, and writes order files into the staged folder
 * that name that firmware. The tests expect exit code 0 on success, 1 on validation failure and 2
 * on a usage error.
 */
#include "HexText.h"
#include "StagedProgramFolder.h"
#include "WxStringPrinting.h"
#include "ZipEntries.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/utils.h>

namespace {

using Lines = std::vector<wxString>;

struct ProgramRun {
    long exitCode;
    Lines output;
    Lines errors;
};

// Runs a generator in the current folder with these arguments, no display needed.
ProgramRun RunProgram(const char* program, const Lines& arguments)
{
    // Every part is quoted, so paths with spaces stay one argument.
    wxString command = wxString("\"") + program + "\"";
    for (const wxString& argument : arguments)
        command += " \"" + argument + "\"";
    wxArrayString output;
    wxArrayString errors;
    wxExecuteEnv env;
    env.cwd = wxGetCwd();
    wxGetEnvMap(&env.env);
    // Dropping DISPLAY from the child's environment proves batch mode works without a display.
    env.env.erase("DISPLAY");
    // wxEXEC_SYNC waits for the child and collects stdout and stderr line by line.
    const long exitCode = wxExecute(command, output, errors, wxEXEC_SYNC | wxEXEC_NODISABLE, &env);
    return {exitCode, Lines(output.begin(), output.end()), Lines(errors.begin(), errors.end())};
}

class BatchGeneration : public testing::Test {
protected:
    BatchGeneration()
        : m_folder(QX_DELIVERED_DATA_DIR "/formbuilder_c51",
                   {"ChipInfo.ini", "QXC51ApprovalFormGenerator.ini", "8Bit_QX8A1000 approval.xml"})
    {
        // One two-byte data record at 0x10 and the end-of-file record; the output names
        // fw_approval.* are derived from this file's name.
        m_firmware = m_work.Write("fw.hex", DataLine(0x10, {0xAA, 0x55}) + kEndOfFileLine);
    }

    wxString WriteOrder(const std::string& entries)
    {
        // The order uses CRLF line ends, and its FileName points at the firmware outside the
        // staged folder.
        return m_folder.Dir().Write("order.ini", "[LastOption]\r\nFileName=" + m_firmware.ToStdString() + "\r\n" + entries);
    }

    StagedProgramFolder m_folder;
    TempDir m_work;
    wxString m_firmware;
};

} // namespace

TEST_F(BatchGeneration, CompleteOrderWritesTheArchiveAndPrintsTheStatus)
{
    const wxString order = WriteOrder("Company=Acme\r\nCodeNumber=AB12\r\nChipIsSame=1\r\n");
    const ProgramRun run = RunProgram(QX_C51_PROGRAM, {"--generate", order, "/Chip:QX8A2202", "/Product:Remote Control"});
    const wxString archive = m_work.File("fw_approval.zip");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, (Lines{"Generate " + m_work.File("fw_approval.doc") + " successfully.",
                                 "Generate " + archive + " successfully"}));
    const auto entries = ReadZipEntries(archive);
    ASSERT_EQ(entries.size(), 3u);
    // The second archive entry carries the chip and product given on the command line.
    EXPECT_NE(entries[1].second.find("ChipName=QX8A2202\r\n"), std::string::npos);
    EXPECT_NE(entries[1].second.find("Product=Remote Control\r\n"), std::string::npos);
    // A batch run must leave no history file in the current folder.
    EXPECT_FALSE(wxFileExists("RecentHistory.ini"));
}

TEST_F(BatchGeneration, IncompleteOrderStopsWithTheValidationMessages)
{
    const ProgramRun run = RunProgram(QX_C51_PROGRAM, {"--generate", WriteOrder("Company=Acme\r\n")});
    EXPECT_EQ(run.exitCode, 1);
    // Without a chip and a CodeNumber both checks fail, and both messages are printed in this
    // order.
    EXPECT_EQ(run.output, (Lines{"Package name cannot be empty!", "Code Number cannot be empty!"}));
    EXPECT_FALSE(wxFileExists(m_work.File("fw_approval.zip")));
}

TEST_F(BatchGeneration, MissingOrderOrWrongArgumentsAreUsageErrors)
{
    // No order path, a missing order file, and one argument too many.
    const Lines cases[] = {{"--generate"}, {"--generate", "missing.ini"}, {"--generate", WriteOrder(""), "extra"}};
    for (const Lines& arguments : cases) {
        const ProgramRun run = RunProgram(QX_M0_PROGRAM, arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.output.empty());
        EXPECT_EQ(run.errors.size(), 1u);
    }
}
