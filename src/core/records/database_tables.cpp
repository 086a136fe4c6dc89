/*
 * Zeroes the record tables, settings, watch record, favourite lists and name block at
 * construction; the other members keep their initializers.
 */
#include "core/records/database_tables.h"

#include <cstring>

DatabaseTables::DatabaseTables() {
    std::memset(astSatellite, 0, sizeof astSatellite);
    std::memset(astTransponder, 0, sizeof astTransponder);
    std::memset(astTVProgram, 0, sizeof astTVProgram);
    std::memset(astRadioProgram, 0, sizeof astRadioProgram);
    std::memset(&stBoxInfo, 0, sizeof stBoxInfo);
    std::memset(&stWatchProg, 0, sizeof stWatchProg);
    std::memset(astFavList, 0, sizeof astFavList);
    std::memset(aucFavNameBlock, 0, sizeof aucFavNameBlock);
}
