#pragma once

// ImageMagick serves the two picture jobs Qt can't do: reading PICT and writing GIF.
namespace ImageMagick {

// Starts the library once per run, before its first use.
void ensureStarted();

} // namespace ImageMagick
