#pragma once

// The web page a click on the banner opens; set at build time (HUEVANE_BANNER_LINK in CMake).
constexpr const char *BannerLink = HUEVANE_BANNER_LINK;
