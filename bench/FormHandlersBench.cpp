// The form handlers that run while the user types or picks a firmware file, on a full-size
// image: keystrokes must never reload firmware, and a firmware file costs about one load
// (two in the 8-bit generator, which loads again after the picker's handler).
#include "C51FormModel.h"
#include "HexImageLoader.h"
#include "HexText.h"
#include "M0FormModel.h"
#include "RomImage.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>

#include <wx/init.h>
#include <wx/log.h>

#include <memory>

namespace {

// A program folder with a full-size chip, its include file and two copies of a full image.
class BenchFolder {
public:
    BenchFolder() : m_cwd(m_dir.Path())
    {
        m_dir.Write("ChipInfo.ini", "[ChipList]\r\nCount=2\r\nChip0=QX8A9999, QX8A9999, 0xAF000\r\n"
                                    "Chip1=QX32A999, QX32A999, 0xAF000\r\n");
        m_dir.Write("Chip/OPTIONS_QX8A9999.a51", "; <o.0..1> Clock <0x00=> IHRC <0x01=> Crystal \r\n"
                                                 "CLOCKSRC_SET EQU 0 ; {0xAEFFB}\r\n");
        std::vector<uint8_t> image(kC51ImageCapacity);
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<uint8_t>(i * 7);
        const std::string text = HexTextOfImage(image);
        m_firmware[0] = m_dir.Write("a.hex", text);
        m_firmware[1] = m_dir.Write("b.hex", text);
    }

    // The two files alternate so that every pick is a new file for the picker.
    const wxString& Firmware(size_t pick) const { return m_firmware[pick % 2]; }

private:
    TempDir m_dir;
    ScopedCurrentDirectory m_cwd;
    wxString m_firmware[2];
};

BenchFolder& Folder()
{
    static BenchFolder folder;
    return folder;
}

// A started window with a firmware file chosen and the entries filled.
template <class Model>
std::unique_ptr<Model> FilledForm(CommandLinePlatform& platform)
{
    Folder();
    auto model = std::make_unique<Model>(platform);
    model->Startup();
    model->ChooseHexFile(Folder().Firmware(0));
    model->company.text = "Acme";
    model->codeNumber.text = "AB12";
    return model;
}

void CodeNumberKeystroke(benchmark::State& state)
{
    CommandLinePlatform platform("fb /Chip:QX8A9999");
    auto model = FilledForm<C51FormModel>(platform);
    bool longer = false;
    for (auto _ : state) {
        model->codeNumber.text = longer ? "AB123" : "AB12";
        model->codeNumber.caret = static_cast<long>(model->codeNumber.text.length());
        model->OnCodeNumberText();
        longer = !longer;
    }
}

void PackageMarkKeystroke(benchmark::State& state)
{
    CommandLinePlatform platform("fb /Chip:QX8A9999");
    auto model = FilledForm<C51FormModel>(platform);
    bool longer = false;
    for (auto _ : state) {
        model->packageMark.text = longer ? "QUARN\nLot 12\nDate code" : "QUARN\nLot 1\nDate code";
        model->OnPackageMarkText();
        longer = !longer;
    }
}

void ChipNameKeystroke(benchmark::State& state)
{
    CommandLinePlatform platform("fb");
    auto model = FilledForm<C51FormModel>(platform);
    bool whole = false;
    for (auto _ : state) {
        model->chipName.text = whole ? "qx8a9999" : "qx8a9";
        model->OnChipNameText();
        whole = !whole;
    }
}

template <class Model>
void PickFirmwareFiles(benchmark::State& state, const char* commandLine)
{
    CommandLinePlatform platform(commandLine);
    auto model = FilledForm<Model>(platform);
    size_t pick = 1;
    for (auto _ : state)
        model->ChooseHexFile(Folder().Firmware(pick++));
}

void FirmwareFilePickedC51(benchmark::State& state)
{
    PickFirmwareFiles<C51FormModel>(state, "fb /Chip:QX8A9999");
}

void FirmwareFilePickedM0(benchmark::State& state)
{
    PickFirmwareFiles<M0FormModel>(state, "fb /Chip:QX32A999");
}

void LoadHexImageReference(benchmark::State& state, GeneratorKind kind)
{
    ChipRecord record(kind);
    record.romSize = kC51ImageCapacity;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadHexImage(record, Folder().Firmware(0), 0, false));
}

} // namespace

BENCHMARK(CodeNumberKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(PackageMarkKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChipNameKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirmwareFilePickedC51)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirmwareFilePickedM0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadHexImageReference, C51, GeneratorKind::C51)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadHexImageReference, M0, GeneratorKind::M0)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    wxInitializer initializer;
    wxLog::SetActiveTarget(new wxLogStderr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
