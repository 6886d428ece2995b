// Leaks 16 bytes on purpose, from code of ours: run under LeakSanitizer with
// the suppressions every test gets, it must still be reported.

[[gnu::noinline]] int *leakOnPurpose()
{
    return new int[4];
}

int main()
{
    static int *volatile kept;
    kept = leakOnPurpose();
    kept = nullptr;
    return 0;
}
