#pragma once

#include "TestEnvironment.h"

#include <QtTest>

namespace CastwellTest {

// Runs one Qt Test object inside fresh XDG folders, with the application type
// the test needs (QCoreApplication, QGuiApplication or QApplication).
template <typename Application, typename TestObject>
int runTest(int argc, char *argv[])
{
    TestEnvironment environment;
    Application app(argc, argv);
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace CastwellTest

#define CASTWELL_TEST_MAIN(TestObject) \
    int main(int argc, char *argv[]) { return CastwellTest::runTest<QCoreApplication, TestObject>(argc, argv); }

#define CASTWELL_TEST_GUI_MAIN(TestObject) \
    int main(int argc, char *argv[]) { return CastwellTest::runTest<QGuiApplication, TestObject>(argc, argv); }

#define CASTWELL_TEST_WIDGETS_MAIN(TestObject) \
    int main(int argc, char *argv[]) { return CastwellTest::runTest<QApplication, TestObject>(argc, argv); }
