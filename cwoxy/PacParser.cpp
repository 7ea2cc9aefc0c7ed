#include "PacParser.h"

#include <QDebug>
#include <QString>

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include <pacparser.h>

namespace cwoxy {

namespace {

// Guards the engine and the record of whose script it holds.
std::mutex &engineMutex()
{
    static std::mutex mutex;
    return mutex;
}

const PacParser *loadedBy = nullptr;

// pacparser prints its errors (script errors among them) to stderr; send them
// to the program's log instead.
int printEngineError(const char *format, va_list arguments)
{
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    qWarning().noquote() << "[PAC]" << QString::fromUtf8(text).trimmed();
    return 0;
}

void routeEngineErrors()
{
    static std::once_flag once;
    std::call_once(once, [] { pacparser_set_error_printer(printEngineError); });
}

// Caller holds engineMutex.
void unloadEngine()
{
    if (loadedBy) {
        pacparser_cleanup();
        loadedBy = nullptr;
    }
}

} // namespace

PacParser::PacParser()
{
    routeEngineErrors();
}

PacParser::~PacParser()
{
    std::lock_guard<std::mutex> lock(engineMutex());
    if (loadedBy == this)
        unloadEngine();
}

bool PacParser::parsePacString(const std::string &script)
{
    return load(Source::Text, script);
}

bool PacParser::parsePacFile(const std::string &path)
{
    return load(Source::File, path);
}

bool PacParser::load(Source source, const std::string &argument)
{
    std::lock_guard<std::mutex> lock(engineMutex());
    if (loadedBy == this)
        unloadEngine();
    if (argument.empty())
        return false;
    // The engine holds one script for the whole process: loading ours drops
    // whatever another evaluator had loaded.
    unloadEngine();
    if (!pacparser_init())
        return false;
    const int parsed = source == Source::Text ? pacparser_parse_pac_string(argument.c_str())
                                              : pacparser_parse_pac_file(argument.c_str());
    if (!parsed) {
        pacparser_cleanup();
        return false;
    }
    loadedBy = this;
    return true;
}

std::optional<std::string> PacParser::findProxy(const std::string &url, const std::string &host)
{
    std::lock_guard<std::mutex> lock(engineMutex());
    if (loadedBy != this || url.empty() || host.empty())
        return std::nullopt;
    // The answer belongs to the engine and lives until its next call, so it
    // is copied while the lock is held.
    const char *answer = pacparser_find_proxy(url.c_str(), host.c_str());
    if (!answer)
        return std::nullopt;
    return std::string(answer);
}

bool PacParser::initialised() const
{
    std::lock_guard<std::mutex> lock(engineMutex());
    return loadedBy == this;
}

} // namespace cwoxy
