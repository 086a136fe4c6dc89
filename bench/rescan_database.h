// The full database as a new channel search of the same dish would bring it: the workload of
// the Apply Order benchmarks, with the full database itself as the reference.
#pragma once

class CTavrinoDoc;

// Fills `doc` as the full database (FillFullDatabase), then makes it a rescan: every
// transponder under a new id and every other one a MHz off, the programs of each table in
// another order, one in 50 renamed in capitals (still found by key) and one in 50 under a
// new service id (found by name only), no favourite group and no lock.
void FillRescanOfFullDatabase(CTavrinoDoc& doc);
