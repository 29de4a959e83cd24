// A shared library that is no Qt plug-in.
extern "C" int tarvoTestNotAPlugin()
{
    return 42;
}
