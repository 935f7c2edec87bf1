#pragma once
#include <string>

// The gallery's entries for the background loaders, fetching from the server given with
// --gallery-server: picture.png as a plain and as a round picture, data.txt as text.
namespace desktop {

void setGalleryServer(std::string baseUrl);

void showDownloadedPicture();
void showRoundPicture();
void showDataRequest();

}  // namespace desktop
