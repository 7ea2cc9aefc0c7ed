#pragma once

#include "PacParserInterface.h"

namespace cwoxy {

// PAC evaluation with pacparser. The engine is one process-wide JavaScript
// context and is not re-entrant, so every call into it holds one process-wide
// lock; at most one PacParser has its script loaded at a time (the last one
// that loaded). Thread-safe.
class PacParser : public PacParserInterface
{
public:
    PacParser();
    ~PacParser() override;

    PacParser(const PacParser &) = delete;
    PacParser &operator=(const PacParser &) = delete;

    bool parsePacString(const std::string &script) override;
    bool parsePacFile(const std::string &path) override;
    std::optional<std::string> findProxy(const std::string &url, const std::string &host) override;

    // Whether this object's script is the one loaded in the engine.
    bool initialised() const;

private:
    enum class Source { Text, File };
    bool load(Source source, const std::string &argument);
};

} // namespace cwoxy
