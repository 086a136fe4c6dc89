// The tree's node images and the program icon, drawn by the program itself so that no
// image files have to travel with it.
#pragma once

#include <QIcon>

// The nine node images, by image index: 0 a plain dot (not used by any node), 1/2 a closed and
// an open folder (satellites and favourite groups, normal and selected), 3/4 a transponder
// signal (normal and selected), 5 a television (All Services), 6 a satellite dish (Antenna),
// 7 a channel list (Channel List), 8 a star (FAV List).
inline constexpr int kNodeImageCount = 9;
QPixmap NodeImage(int index);
// The icon a tree node shows: its normal image, and its selected image while selected
// (drawn once per pair and shared).
QIcon NodeIcon(int normalImage, int selectedImage);

// The program icon (a dish with a signal) at the usual sizes.
QIcon AppIcon();
