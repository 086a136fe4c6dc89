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
// position: tenths of a degree, negative for West. frequency: kHz. symbol_rate: symbols/s.
// polarization: 0 horizontal, 1 vertical, 2 left, 3 right. fec_inner: 0 Auto, 1 1/2, 2 2/3,
// 3 3/4, 4 5/6, 5 7/8, 6 8/9, higher codes FECs the records lack. system: 0 DVB-S (the
// default), 1 DVB-S2. modulation: 0 Auto or 1 QPSK (the default), 2 8PSK and higher. Other
// attributes and elements are passed over.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "transponder_source.h"

// The satellites of the file, in file order (several may share a position: MergeByPosition
// makes one of them). False, with "line N: reason" in `error`, for a file that is not well
// formed XML or whose numbers are missing, no numbers or out of range.
bool ReadSatellitesXml(std::string_view text, std::vector<SourceSatellite>& satellites, std::string& error);
