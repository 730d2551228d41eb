/*
 * Builds a list of emitters from an XML property list, or throws without returning any part of it.
 * Each dictionary becomes one emitter, and each key decides which small reader parses the element
 * after it. A reader that refuses its input throws only the end of a sentence; the key is put in
 * front on the way out, and the outermost function turns the fault into an AssetError that carries
 * the file.
 */
#include "engine/ParticleRecipe.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

namespace engine {
namespace {

constexpr double kMostParticles = 5000;
constexpr double kLargestNumber = 100000;

using Fault = std::invalid_argument;

bool is(pugi::xml_node element, std::string_view name) {
    return element.name() == name;
}

double numberOf(pugi::xml_node element) {
    const std::string_view text = element.child_value();
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The number must reach the last character, so 5px is refused, as is the empty text of a null
    // node. The comparison is negated so that NaN, which from_chars accepts, fails too.
    if (error != std::errc() || end != text.end() || !(std::abs(number) <= kLargestNumber))
        throw Fault("needs a number");
    return number;
}

Range rangeOf(pugi::xml_node element) {
    if (!is(element, "array")) return {numberOf(element), numberOf(element)};
    const Range range{numberOf(element.first_child()), numberOf(element.last_child())};
    // The second child must also be the last, which rules out one child as well as three. An empty
    // array has already failed in numberOf.
    if (element.first_child().next_sibling() != element.last_child() || range.low > range.high)
        throw Fault("needs two numbers, the lower first");
    return range;
}

std::vector<Colour> coloursOf(pugi::xml_node element) {
    std::vector<Colour> colours;
    for (const auto entry : element.children()) {
        const std::string_view text = entry.child_value();
        uint32_t rgba = 0;
        // Parsing stops at the first character that is not a hex digit, so reaching the end proves
        // all eight. #ff8000c0 splits into the bytes 255, 128, 0 and 192.
        if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], text.end(), rgba, 16).ptr != text.end())
            throw Fault("needs colours written #rrggbbaa");
        colours.push_back({uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba)});
    }
    if (colours.empty()) throw Fault("needs at least one colour");
    return colours;
}

Blend blendOf(std::string_view name) {
    if (name != "plain" && name != "additive") throw Fault("is either plain or additive");
    return name == "plain" ? Blend::Plain : Blend::Additive;
}

void readEntry(Emitter& emitter, const std::string& key, pugi::xml_node value, AssetCache& assets) {
    static const std::map<std::string, double Emitter::*> numbers{
        {"rate", &Emitter::rate}, {"burst", &Emitter::burst}, {"duration", &Emitter::duration}};
    static const std::map<std::string, Range Emitter::*> ranges{
        {"life", &Emitter::life},         {"spreadX", &Emitter::spreadX},
        {"spreadY", &Emitter::spreadY},   {"radius", &Emitter::radius},
        {"speed", &Emitter::speed},       {"direction", &Emitter::direction},
        {"gravityX", &Emitter::gravityX}, {"gravityY", &Emitter::gravityY},
        {"sway", &Emitter::sway},         {"swayPeriod", &Emitter::swayPeriod},
        {"size", &Emitter::size},         {"growth", &Emitter::growth},
        {"angle", &Emitter::angle},       {"spin", &Emitter::spin}};

    // Since numberOf refuses inf, the infinite default of duration is kept only by leaving the key
    // out.
    if (numbers.contains(key)) {
        emitter.*numbers.at(key) = numberOf(value);
        if (emitter.*numbers.at(key) < 0) throw Fault("cannot be negative");
    } else if (ranges.contains(key)) {
        emitter.*ranges.at(key) = rangeOf(value);
    } else if (key == "texture") {
        const std::filesystem::path name = value.child_value();
        // A name with a folder differs from its own last part: fx/star.png is not star.png.
        if (name.empty() || name != name.filename()) throw Fault("needs a plain file name");
        emitter.texture = assets.image(name);
    } else if (key == "blend") {
        emitter.blend = blendOf(value.child_value());
    } else if (key == "prewarm") {
        if (!is(value, "true") && !is(value, "false")) throw Fault("is either true or false");
        emitter.prewarm = is(value, "true");
    } else if (key == "colours") {
        emitter.colours = coloursOf(value);
    } else {
        throw Fault("is not a known key");
    }
}

Emitter readEmitter(pugi::xml_node dictionary, AssetCache& assets) {
    Emitter emitter;
    for (const auto key : dictionary.children("key")) {
        try {
            // A key at the end of the dictionary passes a null node, which every branch of
            // readEntry refuses. A repeated key overwrites the earlier value.
            readEntry(emitter, key.child_value(), key.next_sibling(), assets);
        } catch (const Fault& fault) {
            throw Fault('"' + std::string(key.child_value()) + "\" " + fault.what());
        }
    }
    if (!emitter.texture) throw Fault("an emitter has no texture");
    // The low end alone is enough, because rangeOf keeps it at or below the high end.
    if (emitter.life.low <= 0 || emitter.swayPeriod.low <= 0) throw Fault("life and swayPeriod must be above 0");
    // Adds to the burst what the rate brings within the longest life: burst 200, rate 1000 and
    // life up to 4 give 4200 and pass, while life up to 5 gives 5200 and fails.
    if (emitter.burst + emitter.rate * emitter.life.high > kMostParticles) throw Fault("too many particles at once");
    return emitter;
}

}  // namespace

ParticleRecipe readParticleRecipe(const std::filesystem::path& file, AssetCache& assets) {
    pugi::xml_document document;
    // Trimming allows white space around a number, which from_chars would not skip.
    if (const auto result = document.load_file(file.c_str(), pugi::parse_default | pugi::parse_trim_pcdata); !result)
        throw AssetError(file, result.description());
    try {
        ParticleRecipe recipe;
        for (const auto& found : document.select_nodes("/plist/dict | /plist/array/dict"))
            recipe.push_back(readEmitter(found.node(), assets));
        if (recipe.empty()) throw Fault("it describes no emitter");
        return recipe;
    } catch (const Fault& fault) {
        throw AssetError(file, fault.what());
    }
}

}  // namespace engine
