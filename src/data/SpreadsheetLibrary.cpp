#include "data/SpreadsheetLibrary.h"

#include <dlfcn.h>
#include <optional>

namespace {

template <typename Call> bool resolve(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(::dlsym(library, name));
    return call != nullptr;
}

std::optional<SpreadsheetLibrary> load() {
    // The name the build linked against, so that the library loaded is the one the headers describe.
    void* library = ::dlopen(SUIYING_XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return std::nullopt;
    SpreadsheetLibrary calls;
    if (!resolve(library, "workbook_new", calls.workbookNew) ||
        !resolve(library, "workbook_add_worksheet", calls.workbookAddWorksheet) ||
        !resolve(library, "worksheet_write_string", calls.worksheetWriteString) ||
        !resolve(library, "workbook_close", calls.workbookClose)) {
        ::dlclose(library);
        return std::nullopt;
    }
    // Kept loaded for the rest of the run.
    return calls;
}

} // namespace

const SpreadsheetLibrary* LoadSpreadsheetLibrary() {
    static const std::optional<SpreadsheetLibrary> calls = load();
    return calls ? &*calls : nullptr;
}
