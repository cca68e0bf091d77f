// ExpectGolden: byte comparison with the stored file, the actual file left beside the build.
#include "golden.h"

#include "support/temp_dir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

void ExpectGolden(const std::string& bytes, const std::string& fileName)
{
    const std::string expectedPath = SourceDir() + "tests/formats/data/" + fileName;
    const char* update = std::getenv("TORVEX_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        WriteFileText(expectedPath, bytes);
        return;
    }
    const std::string expected =
        std::filesystem::exists(expectedPath) ? ReadFileBytes(expectedPath) : std::string();
    if (bytes == expected)
        return;
    const std::string actualPath =
        MadeDirectory(std::string(TORVEX_FORMATS_ACTUAL_DIR)) + "/" + fileName;
    WriteFileText(actualPath, bytes);
    const auto [differs, unused] =
        std::mismatch(bytes.begin(), bytes.end(), expected.begin(), expected.end());
    ADD_FAILURE() << fileName << " differs from " << expectedPath << " at byte "
                  << (differs - bytes.begin()) << " (" << bytes.size() << " bytes written, "
                  << expected.size() << " expected); the written bytes are in " << actualPath;
}
