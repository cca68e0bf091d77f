// TSharedLibrary: a library and its functions found, and failures that name what is missing.
#include "platform/platform.h"
#include "platform/shared_library.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

using platform::TSharedLibrary;

TEST(SharedLibrary, CallsAFunctionOfALoadedLibrary)
{
    const TSharedLibrary c("libc.so.6");
    auto* length = c.Function<decltype(std::strlen)>("strlen");
    EXPECT_EQ(length("torvex"), 6u);
}

// What the loader says names the library or the symbol; its exact words are the loader's.
TEST(SharedLibrary, AMissingLibraryOrFunctionSaysWhich)
{
    struct Case {
        const char* Name;
        const char* Library;
        const char* Symbol; // nullptr: the library itself is missing
        const char* InReason;
    };
    for (const Case& c : {
             Case{"library", "libtorvex-missing.so.0", nullptr, "libtorvex-missing.so.0"},
             Case{"function", "libc.so.6", "torvex_missing_function", "torvex_missing_function"},
         }) {
        try {
            const TSharedLibrary library(c.Library);
            if (c.Symbol != nullptr)
                library.Function<void()>(c.Symbol);
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const platform::EInOutError& error) {
            EXPECT_EQ(error.Message(), std::string("Cannot load library ") + c.Library) << c.Name;
            EXPECT_NE(error.Reason().find(c.InReason), std::string::npos)
                << c.Name << ": " << error.Reason();
        }
    }
}

} // namespace
