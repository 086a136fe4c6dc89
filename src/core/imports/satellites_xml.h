// satellites.xml: the transponder list that set-top boxes and channel editors keep, one
// <sat> per satellite with its transponders:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <satellites>
//     <sat name="Nordsat 1A (19.2E)" flags="1" position="192">
//       <transponder frequency="10714000" symbol_rate="22000000" polarization="0"
//                    fec_inner="4" system="0" modulation="1"/>
//     </sat>
//   </satellites>
//
// position: tenths of a degree, negative for West; files published for set-top boxes write the
// C-band twin of a satellite a tenth off ("180.0E C-band Intelsat 18" at 1801), and a name that
// begins with a position within a tenth of it gives the position; any other position past
// 180.0 degrees is the same place from the other side. frequency: kHz. symbol_rate: symbols/s
// (either in the other unit below 100,000: import_source.h).
// polarization: 0 horizontal, 1 vertical, 2 left, 3 right. fec_inner: 0 Auto, 1 1/2, 2 2/3,
// 3 3/4, 4 5/6, 5 7/8, 6 8/9, higher codes FECs the records lack. system: 0 DVB-S (the
// default), 1 DVB-S2. modulation: 0 Auto or 1 QPSK (the default), 2 8PSK and higher. Other
// attributes and elements are passed over.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/imports/import_source.h"

// The satellites of the file, in file order (several may share a position and band:
// MergeByPositionAndBand makes one of them). A <sat> whose position cannot be taken (missing,
// no number, more than a full turn) is left out, with its transponders, into
// `satellitesLeftOut`; a <transponder> whose numbers are missing, no numbers or out of range
// is left out for its values. False, with "line N: reason" in `error`, for a file that is not
// well formed XML or whose root element is not <satellites>.
bool ReadSatellitesXml(std::string_view text, std::vector<SourceSatellite>& satellites,
                       std::vector<LeftOutRow>& satellitesLeftOut, std::string& error);
