/*
 * Installs the data source and tells the outcome by exit status: success whether it was newly
 * installed or already there, 2 when an argument was given, and EXIT_FAILURE when the installation
 * threw.
 */
#include "database/installation.h"
#include "database/setup.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char**) {
    if (argc > 1) {
        std::cerr << "用法: velquist-setup\n"
                     "在 VELQUIST_HOME 文件夹中安装数据源，不改动已有的数据。\n";
        return 2;
    }
    try {
        const bool changed = velquist::set_up_installation();
        std::cout << (changed ? "数据源安装完成: " : "数据源已经安装: ")
                  << velquist::current_installation().folder.string() << '\n';
        return EXIT_SUCCESS;
    } catch (const velquist::SqlError& error) {
        // A database error gives two lines, the explanation and then the driver's own text.
        std::cerr << "数据源不能使用: " << velquist::explain_connect_failure(error) << '\n'
                  << error.driver_text() << '\n';
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "数据源不能使用: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
