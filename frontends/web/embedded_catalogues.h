// embedded_catalogues: the compiled catalogues (.mo bytes) that the browser's program carries
// within it, one per language of the build; the source is generated from the build's catalogues.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The catalogue of the language ("nl"); empty for a language the build has none of.
std::span<const uint8_t> embeddedCatalogue(std::string_view language);
