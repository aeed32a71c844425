#include <qor/core.h>
#include <qor/ocl.h>

#include <cstdlib>
#include <iostream>

int main()
{
    const QOR::Core::AutoInitializer core;

    const QOR::OCL::AutoInitializer openCL;
    std::cout << TokenName(CL_PLATFORM_NAME) << ": " << QOR::OCL::platforms().at(0).name() << '\n';

    // An exception has to cross the library's boundary with its type.
    try {
        QOR::Core::Library::Initialize();
    } catch (const QOR::InternalException& e) {
        std::cout << "Caught as expected: " << e << '\n';
        return EXIT_SUCCESS;
    }
    return EXIT_FAILURE;
}
