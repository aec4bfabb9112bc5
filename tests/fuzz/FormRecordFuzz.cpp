// Feeds arbitrary bytes to the form-record reader (the record after its tag) in a file version taken from the
// first two bytes; a form it reads must write and read back.
#include "FileHelpers.h"
#include "QArg_Module.h"
#include "QInOut.h"
#include "QvsForm.h"

#include <QApplication>

#include <cstdint>
#include <memory>
#include <string_view>

namespace {

constexpr int32_t OldestVersion = 700;

std::unique_ptr<qarven::Boxx> readForm(std::string_view bytes, int32_t version)
{
    auto box = std::make_unique<qarven::Boxx>();
    qarven::TLoadBuffer in(bytes);
    in.Version = version;
    box->LoadFrom(in);
    return box;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_form_record";
    static char* argv[] = {name, nullptr};
    // Made once and never destroyed: tearing Qt down while the process exits crashes in its GL context.
    static const QApplication* const application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qarven::InitModules();
        return new QApplication(argc, argv);
    }();
    (void)application;
    if (size < 2)
        return 0;
    const int32_t span = qarven::ApplicationFileVersion - OldestVersion + 1;
    const int32_t version = OldestVersion + ((data[0] << 8) | data[1]) % span;
    const std::string_view record(reinterpret_cast<const char*>(data) + 2, size - 2);
    std::unique_ptr<qarven::Boxx> box;
    try {
        box = readForm(record, version);
    } catch (const qarven::EInOutError&) {
        return 0;
    }
    qarven::TByteWriter out;
    box->SaveTo(out);
    try {
        readForm(std::string_view(out.Bytes()).substr(1), qarven::ApplicationFileVersion);
    } catch (const qarven::EInOutError&) {
        __builtin_trap();
    }
    return 0;
}
