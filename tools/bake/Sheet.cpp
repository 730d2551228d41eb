/*
 * Splits an SVG sheet into pictures, one for each frame of an element that names a file, and gives
 * them as standalone SVG documents. A document starts from copied parts under bare copies of their
 * ancestors. References are then followed recursively, through other files too, and what they name
 * is gathered in a leading defs element. Only then are hidden pictures shown and animations
 * frozen, so that imported definitions are treated as well. Parsed files stay in a map for the
 * sheet's lifetime, since the stored nodes point into them.
 */
#include "tools/bake/Sheet.h"

#include <regex>
#include <sstream>
#include <stdexcept>

#include "tools/bake/Animation.h"

namespace bake {
namespace fs = std::filesystem;
namespace {

// An attribute of one or two numbers; a single number stands for both.
std::pair<double, double> pairOf(pugi::xml_node element, const char* name, std::pair<double, double> fallback) {
    const auto attribute = element.attribute(name);
    if (!attribute) return fallback;
    std::istringstream in(attribute.value());
    double first = 0, second = 0;
    if (!(in >> first)) throw std::runtime_error(std::string(name) + "=\"" + attribute.value() + "\" is not a number");
    return {first, in >> second ? second : first};
}

Box boxOf(pugi::xml_node element) {
    // The position is the box's centre, measured upwards from the sheet's bottom, while the result
    // counts from the top left. A picture at 200, 100 of 80 by 40 pixels at scale 2 gets left 200
    // - 80 = 120 and top 768 - 100 - 40 = 628.
    const auto [x, y] = pairOf(element, "data-at", {kSheetWidth / 2, kSheetHeight / 2});
    const auto [width, height] = pairOf(element, "data-size", {kSheetWidth, kSheetHeight});
    const auto [scaleX, scaleY] = pairOf(element, "data-scale", {1, 1});
    // Sizes below 1 are refused because the conversion to whole pixels would make them 0.
    if (width < 1 || height < 1 || scaleX <= 0 || scaleY <= 0)
        throw std::runtime_error(std::string(element.attribute("data-file").value()) + " has a box of no area");
    return {x - width * scaleX / 2, kSheetHeight - y - height * scaleY / 2, int(width), int(height), scaleX, scaleY};
}

// Copies `element` and its ancestors without their children, so that inherited transforms and styles still apply.
pugi::xml_node copyAncestry(pugi::xml_node element, pugi::xml_document& into) {
    if (element.type() == pugi::node_document) return into;
    auto copy = copyAncestry(element.parent(), into).append_child(element.name());
    for (const auto attribute : element.attributes())
        if (std::string(attribute.name()) != "id") copy.append_copy(attribute);
    return copy;
}

// The sheet hides a prop's other states to look right in an editor; baked, they must show.
void unhidePictures(pugi::xml_node root) {
    for (const auto& found : root.select_nodes(".//*[@data-file]")) found.node().remove_attribute("display");
}

}  // namespace

// The canonical path lets a reference that reaches this sheet by another route be recognised as
// the sheet itself. Reading it here makes a malformed sheet fail at construction.
Sheet::Sheet(const fs::path& sheetFile) : file(fs::weakly_canonical(sheetFile)) {
    source(file);
}

Sheet::Source& Sheet::source(const fs::path& path) {
    // A map never moves its entries, so references and nodes handed out earlier survive the
    // loading of further files.
    const auto [entry, isNew] = loaded.try_emplace(path);
    Source& found = entry->second;
    if (!isNew) return found;
    if (const auto result = found.document.load_file(path.c_str()); !result)
        throw std::runtime_error(path.string() + ": " + result.description() + " at byte " +
                                 std::to_string(result.offset));
    for (const auto& element : found.document.select_nodes("//*[@id]")) {
        const std::string id = element.node().attribute("id").value();
        if (!found.byId.emplace(id, element.node()).second)
            throw std::runtime_error(path.string() + ": the id \"" + id + "\" is used twice");
    }
    return found;
}

// The list grows as references are followed, so it is complete only after pictures and light have
// both run.
std::vector<fs::path> Sheet::sources() const {
    std::vector<fs::path> paths;
    for (const auto& entry : loaded) paths.push_back(entry.first);
    return paths;
}

std::vector<Picture> Sheet::pictures() {
    const bool hasLight = source(file).byId.contains("light");
    auto elements = source(file).document.select_nodes("//*[@data-file]");
    // Document order is also painting order, which the preview relies on where pictures overlap.
    elements.sort();
    std::vector<Picture> all;
    for (const auto& found : elements) {
        const auto element = found.node();
        // Without a light layer the strength is 0, so no pass is marked as lit.
        const double strength = hasLight ? element.attribute("data-light").as_double(1) : 0;
        const bool shown = std::string(element.attribute("display").value()) != "none";
        const int count = element.attribute("data-frames").as_int(1);
        for (int index = 0; index < count; ++index) {
            std::string name = element.attribute("data-file").value();
            // File names count from 1 and frames from 0: three frames of "walk_%d.png" become
            // walk_1.png, walk_2.png and walk_3.png.
            if (const auto at = name.find("%d"); at != std::string::npos)
                name.replace(at, 2, std::to_string(index + 1));
            all.push_back(
                {name, boxOf(element), strength, shown && index == 0, passes(element, strength > 0, {index, count})});
        }
    }
    return all;
}

std::string Sheet::light() {
    const auto layer = source(file).byId.find("light");
    // The layer is passed as a part of its parent, so that transforms inherited from its ancestors
    // still apply. The default frame freezes animations in it at their start.
    return layer == source(file).byId.end() ? "" : isolate(layer->second.parent(), {layer->second}, {});
}

std::vector<Pass> Sheet::passes(pugi::xml_node element, bool lit, Frame frame) {
    const auto isUnlit = [](pugi::xml_node part) { return std::string(part.attribute("class").value()) == "unlit"; };
    // One document is enough unless lit and unlit children have to be kept apart. Only direct
    // children are examined.
    if (!lit || !element.find_child(isUnlit)) return {{isolate(element.parent(), {element}, frame), lit}};

    std::vector<Pass> all;
    std::vector<pugi::xml_node> run;
    for (const auto part : element.children()) {
        run.push_back(part);
        // A run ends where the next child is of the other kind. Lit, lit, unlit, lit gives three
        // passes, not two, because merging the lit ones would change what covers what.
        if (part.next_sibling() && isUnlit(part.next_sibling()) == isUnlit(part)) continue;
        all.push_back({isolate(element, run, frame), !isUnlit(part)});
        run.clear();
    }
    return all;
}

// A document with only `parts` and what they refer to: a small sprite costs only its own shapes to render.
std::string Sheet::isolate(pugi::xml_node parent, const std::vector<pugi::xml_node>& parts, Frame frame) {
    Extract extract;
    auto parentCopy = copyAncestry(parent, extract.document);
    for (const auto part : parts) parentCopy.append_copy(part);

    auto root = extract.document.document_element();
    // Ids that came along with the parts are already present, so references to them must not
    // import a second copy.
    for (const auto& found : root.select_nodes(".//*[@id]"))
        extract.defined.insert(found.node().attribute("id").value());
    // Collected before defs is added, because imported definitions have their own references
    // followed as they arrive.
    const auto drawn = root.select_nodes("*");
    extract.definitions = root.prepend_child("defs");
    for (const auto& found : drawn) importReferences(extract, found.node(), file);
    unhidePictures(root);
    freezeAnimations(root, frame);

    std::ostringstream text;
    extract.document.save(text, "", pugi::format_raw);
    return text.str();
}

void Sheet::importReferences(Extract& extract, pugi::xml_node copy, const fs::path& from) {
    static const std::regex url(R"(url\(['"]?([^)'"]+)['"]?\))");
    // Ids from other files could clash with the sheet's, so they are dropped here, and import
    // names the copy afresh.
    if (from != file) copy.remove_attribute("id");
    for (auto attribute : copy.attributes()) {
        std::string value = attribute.value();
        // Matches both "href" and "xlink:href".
        if (std::string(attribute.name()).ends_with("href")) {
            attribute = import(extract, value, from).c_str();
        } else if (value.find("url(") != std::string::npos) {
            std::string rewritten;
            // Rewrites one url at a time and keeps the text between them. In a file wood.svg,
            // "url('#grain')" becomes "url(#wood.grain)".
            for (std::smatch match; std::regex_search(value, match, url); value = match.suffix())
                rewritten += match.prefix().str() + "url(" + import(extract, match[1], from) + ")";
            attribute = (rewritten + value).c_str();
        }
    }
    for (const auto child : copy.children()) importReferences(extract, child, from);
}

// Makes the element that `reference` names part of the extract, and gives the reference to use there.
std::string Sheet::import(Extract& extract, const std::string& reference, const fs::path& from) {
    const auto hash = reference.find('#');
    if (hash == std::string::npos) throw std::runtime_error("\"" + reference + "\" names no element");
    // A path is relative to the file that holds the reference, not to the sheet. A reference that
    // starts with "#" stays within its own file.
    const fs::path home = hash == 0 ? from : fs::weakly_canonical(from.parent_path() / reference.substr(0, hash));
    const std::string id = reference.substr(hash + 1);
    const std::string localId = home == file ? id : home.stem().string() + "." + id;

    // The id is recorded before the element's own references are followed, so a circle of
    // references ends here, and a definition used repeatedly is copied once.
    if (extract.defined.insert(localId).second) {
        const auto original = source(home).byId.find(id);
        if (original == source(home).byId.end())
            throw std::runtime_error("no element \"" + id + "\" in " + home.filename().string());
        auto copy = extract.definitions.append_copy(original->second);
        importReferences(extract, copy, home);
        // A copy from the sheet still has its id; one from another file lost it in
        // importReferences.
        if (!copy.attribute("id")) copy.append_attribute("id") = localId.c_str();
    }
    return "#" + localId;
}

}  // namespace bake
