// Being written: replays a recorded engine transcript.
int main() { return 0; }
