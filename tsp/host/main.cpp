// dalvora-telephony-host: a telephony application for a system without a telephony service.
// It loads the provider, opens its line and reads commands, one a line:
//   dial <number>    make a call (the provider hands the number to Dalvora)
//   drop             drop the call (Dalvora hangs up)
//   quit             close the line and shut the provider down
// It prints each entry point's result and each call state reported.
#include "telephonyhost.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

std::u16string widened(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

void printEvents(const qavtsp::TelephonyHost& host, std::size_t& shown)
{
    for (; shown < host.events().size(); ++shown) {
        const qavtsp::CallStateEvent& e = host.events()[shown];
        std::printf("event %u %u %u %u\n", e.message, e.state, e.mode, e.mediaMode);
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::string library = qavtsp::TelephonyHost::defaultLibrary();
    tapi::DWORD lineIndex = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--library")
            library = argv[i + 1];
        else if (option == "--line")
            lineIndex = tapi::DWORD(std::stoul(argv[i + 1]));
    }
    qavtsp::TelephonyHost host;
    if (!host.load(library)) {
        std::fprintf(stderr, "dalvora-telephony-host: %s\n", host.error().c_str());
        return 2;
    }
    if (const tapi::LONG r = host.initialised(); r != 0) {
        std::printf("init %d\n", r);
        return 1;
    }
    if (const tapi::LONG r = host.open(lineIndex); r != 0) {
        std::printf("open %d\n", r);
        return 1;
    }
    std::printf("open 0\n");
    std::fflush(stdout);
    std::size_t shown = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.rfind("dial ", 0) == 0) {
            std::printf("dial %d\n", host.makeCall(widened(line.substr(5))));
        } else if (line == "drop") {
            std::printf("drop %d\n", host.drop());
        } else if (line == "quit") {
            break;
        } else {
            std::printf("unknown command\n");
        }
        printEvents(host, shown);
        std::fflush(stdout);
    }
    host.close();
    host.shutdown();
    return 0;
}
