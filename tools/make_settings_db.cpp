// Builds a settings database from its SQL source: make-settings-db SOURCE.sql OUTPUT.qvt
// The output is removed first, so the same source always gives the same tables.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make-settings-db SOURCE.sql OUTPUT.qvt\n";
        // Exit code 2 marks a wrong argument count; 1 marks a read, create or SQL failure.
        return 2;
    }
    std::ifstream source(argv[1], std::ios::binary);
    if (!source) {
        std::cerr << "make-settings-db: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream sql;
    // The whole file is read in binary mode so the SQL text reaches SQLite byte for byte.
    sql << source.rdbuf();

    std::remove(argv[2]);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[2], &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::cerr << "make-settings-db: cannot create " << argv[2] << "\n";
        // The handle is closed even after a failed open, since SQLite may allocate one then.
        sqlite3_close(db);
        return 1;
    }
    char* error = nullptr;
    // Wrapping the script in one transaction: if a statement fails, nothing is committed, and the
    // half-built file is deleted below.
    const std::string text = "BEGIN;\n" + sql.str() + "\nCOMMIT;";
    const int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::cerr << "make-settings-db: " << (error ? error : "error") << "\n";
        sqlite3_free(error);
        sqlite3_close(db);
        std::remove(argv[2]);
        return 1;
    }
    // The result of VACUUM is not checked; the tables were already committed by then.
    sqlite3_exec(db, "VACUUM;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return 0;
}
