// PovrayOnPath, RenderPov and ReadPpm.
#include "support/povray_run.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

bool PovrayOnPath()
{
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && ::access((dir + "/povray").c_str(), X_OK) == 0)
            return true;
    return false;
}

bool TPovrayRun::Failed() const
{
    std::string lower = Output;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return Status != 0 || lower.find("error") != std::string::npos;
}

TPovrayRun RenderPov(const std::string& dir, const std::string& stem, int width, int height)
{
    const std::string command = "cd '" + dir + "' && HOME='" + dir + "' povray +I" + stem +
                                ".pov +W" + std::to_string(width) + " +H" + std::to_string(height) +
                                " -A -D -V +FP +O" + stem + ".ppm 2>&1";
    TPovrayRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.Output.append(buffer, n);
    const int status = ::pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TImage ReadPpm(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    in >> magic;
    auto next = [&in] {
        in >> std::ws;
        while (in.peek() == '#') {
            std::string comment;
            std::getline(in, comment);
            in >> std::ws;
        }
        int value = 0;
        in >> value;
        return value;
    };
    TImage image;
    image.Width = next();
    image.Height = next();
    const int maximum = next();
    in.get();
    if (magic != "P6" || maximum != 255 || image.Width <= 0 || image.Height <= 0)
        return {};
    image.Pixels.resize(static_cast<std::size_t>(image.Width) * image.Height * 3);
    in.read(image.Pixels.data(), static_cast<std::streamsize>(image.Pixels.size()));
    if (!in)
        return {};
    return image;
}
