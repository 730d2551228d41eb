#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/Picture.h"

namespace bake {

// An SVG sheet and the stock files it refers to. assets/art/README.md describes the format.
// Throws std::runtime_error for anything malformed.
class Sheet {
public:
    explicit Sheet(const std::filesystem::path& file);

    std::vector<Picture> pictures();
    // The light layer as a document of its own; empty if the sheet has none.
    std::string light();
    // Every file read so far, for the build's dependency list.
    std::vector<std::filesystem::path> sources() const;

private:
    struct Source {
        pugi::xml_document document;
        std::map<std::string, pugi::xml_node> byId;
    };
    // A document being put together from parts of the sheet and of the stock.
    struct Extract {
        pugi::xml_document document;
        pugi::xml_node definitions;
        std::set<std::string> defined;
    };

    Source& source(const std::filesystem::path& file);
    std::vector<Pass> passes(pugi::xml_node element, bool lit, Frame frame);
    std::string isolate(pugi::xml_node parent, const std::vector<pugi::xml_node>& parts, Frame frame);
    void importReferences(Extract& extract, pugi::xml_node copy, const std::filesystem::path& from);
    std::string import(Extract& extract, const std::string& reference, const std::filesystem::path& from);

    std::filesystem::path file;
    std::map<std::filesystem::path, Source> loaded;
};

}  // namespace bake
