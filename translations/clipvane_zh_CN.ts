<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AlertCaption</name>
    <message>
        <location filename="../controls/AlertCaption.h" line="+15"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>CfgFile</name>
    <message>
        <location filename="../settings/CfgFile.cpp" line="+167"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder cannot be created.</source>
        <translation>无法创建该文件夹。</translation>
    </message>
</context>
<context>
    <name>DownloadArgs</name>
    <message>
        <location filename="../engine/EngineArgs.cpp" line="+30"/>
        <source>MP3 Highest available (Recommended)</source>
        <translation>MP3 最高可用音质（推荐）</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>MP3 320 (Best Quality)</source>
        <translation>MP3 320（最佳音质）</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>MP3  320 (Force Best Quality) </source>
        <translation>MP3  320（强制最佳音质） </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MP3  192 (Force High Quality) </source>
        <translation>MP3  192（强制高音质） </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MP3 192 (High Quality)</source>
        <translation>MP3 192（高音质）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3  128 (Force Mid Quality)</source>
        <translation>MP3  128（强制中等音质）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MP3 128 (Mid Quality)</source>
        <translation>MP3 128（中等音质）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3  96   (Force Low Quality)</source>
        <translation>MP3  96   （强制低音质）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MP3 96 (Low Quality)</source>
        <translation>MP3 96（低音质）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WAV Uncompressed</source>
        <translation>WAV 未压缩</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WAV (Uncompressed)</source>
        <translation>WAV（未压缩）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>MAX</source>
        <extracomment>The highest picture the video has.</extracomment>
        <translation>最高</translation>
    </message>
    <message>
        <location line="+238"/>
        <source>The download folder &quot;%1&quot; contains &quot;$&quot;, which the download engine would read as the start of a variable name and save somewhere else. Please choose a download folder without &quot;$&quot;.</source>
        <translation>下载文件夹“%1”中含有“$”，下载引擎会把它当作变量名的开头，并把文件保存到别处。请选择一个不含“$”的下载文件夹。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The download folder &quot;%1&quot; begins with &quot;~&quot;, which the download engine would replace with your home folder. Please choose a download folder that does not begin with &quot;~&quot;.</source>
        <translation>下载文件夹“%1”以“~”开头，下载引擎会把它替换为您的主文件夹。请选择一个不以“~”开头的下载文件夹。</translation>
    </message>
</context>
<context>
    <name>DownloadListModel</name>
    <message>
        <location filename="../frontend/DownloadListModel.cpp" line="+86"/>
        <source>AUDIO</source>
        <translation>音频</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>VIDEO</source>
        <translation>视频</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normalize</source>
        <translation>标准化</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cover</source>
        <translation>封面</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>DownloadOptionsPage</name>
    <message>
        <location filename="../settings/DownloadOptionsPage.cpp" line="+17"/>
        <source>Tick at least one kind of section for SponsorBlock to mark or remove, or turn it off.</source>
        <translation>请至少勾选一种由 SponsorBlock 标记或移除的片段类型，或者将其关闭。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>&amp;Subtitles</source>
        <translation>字幕(&amp;S)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Off</source>
        <comment>no subtitles</comment>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Download beside the video</source>
        <translation>下载到视频旁边</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Embed in the video</source>
        <translation>嵌入视频</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <source>For video downloads</source>
        <translation>用于视频下载</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Lan&amp;guages</source>
        <translation>语言(&amp;G)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>for example en,de</source>
        <extracomment>The codes are the engine&apos;s and stay as they are.</extracomment>
        <translation>例如 en,de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitle languages</source>
        <translation>字幕语言</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;uto-generated subtitles count</source>
        <translation>包括自动生成的字幕(&amp;U)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SponsorBloc&amp;k</source>
        <translation>SponsorBlock(&amp;K)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Off</source>
        <comment>SponsorBlock</comment>
        <extracomment>What becomes of the marked sections: nothing, marked as chapters, or cut out.</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mark as chapters</source>
        <translation>标记为章节</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove</source>
        <comment>SponsorBlock</comment>
        <translation>移除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What becomes of the sections the SponsorBlock users marked, of the kinds ticked below</source>
        <translation>对 SponsorBlock 用户标记的、下方所勾选类型的片段如何处理</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Just the music: remove the non-music sections</source>
        <translation>仅保留音乐：移除非音乐片段(&amp;J)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Chooses Remove with the non-music sections: a clean song from a music video</source>
        <translation>选择“移除”并勾选非音乐片段：从音乐视频中得到一首干净的歌曲</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Chapters</source>
        <translation>章节</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Embed c&amp;hapters</source>
        <translation>嵌入章节(&amp;H)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sp&amp;lit into one file per chapter</source>
        <translation>按章节拆分为多个文件(&amp;L)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spee&amp;d limit</source>
        <translation>限速(&amp;D)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>none; for example 2M for 2 megabytes a second</source>
        <extracomment>&quot;2M&quot; is what the engine reads and stays as it is.</extracomment>
        <translation>无；例如 2M 表示每秒 2 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed limit</source>
        <translation>限速</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prox&amp;y</source>
        <translation>代理(&amp;Y)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none; for example socks5://127.0.0.1:9050</source>
        <translation>无；例如 socks5://127.0.0.1:9050</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For every run of the video engine, searches included</source>
        <translation>用于视频引擎的每次运行，包括搜索</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download archive</source>
        <translation>下载存档</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remember what was downloaded and skip it ne&amp;xt time</source>
        <translation>记住已下载的内容，下次跳过(&amp;X)</translation>
    </message>
    <message>
        <location filename="../settings/DownloadSettings.cpp" line="+58"/>
        <source>Spo&amp;nsor</source>
        <translation>赞助(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Self-pro&amp;motion</source>
        <translation>自我推广(&amp;M)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interaction &amp;reminder</source>
        <translation>互动提醒(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Intro</source>
        <translation>片头(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ou&amp;tro</source>
        <translation>片尾(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;view</source>
        <translation>预告(&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non-music s&amp;ection of a music video</source>
        <translation>音乐视频中的非音乐部分(&amp;E)</translation>
    </message>
</context>
<context>
    <name>DownloadsPanel</name>
    <message>
        <location filename="../frontend/DownloadsPanel.cpp" line="+74"/>
        <source>Cancel Download</source>
        <translation>取消下载</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove Item</source>
        <translation>移除项目</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retry failed</source>
        <translation>重试失败项</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Download again</source>
        <translation>重新下载</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Why did it fail?</source>
        <translation>为什么失败？</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear Downloaded</source>
        <translation>清除已下载</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Downloads are in progress. Please wait until they finish.</source>
        <translation>正在下载。请等待下载完成。</translation>
    </message>
</context>
<context>
    <name>EngineErrorText</name>
    <message>
        <location filename="../engine/EngineErrorText.cpp" line="+31"/>
        <source>The site wants a sign-in to show it is not a bot.</source>
        <translation>该网站要求登录以确认您不是机器人。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the cookies of a browser in which you are signed in to the site, then try again.</source>
        <translation>请选择一个已登录该网站的浏览器的 Cookie，然后重试。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is age-restricted: the site wants a signed-in adult.</source>
        <translation>该视频有年龄限制：网站要求已登录的成年用户。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the cookies of a browser in which you are signed in to the site with an adult account, then try again.</source>
        <translation>请选择一个已用成年人账号登录该网站的浏览器的 Cookie，然后重试。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is for the channel&apos;s members only.</source>
        <translation>该视频仅限频道会员观看。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the cookies of a browser in which you are signed in with a member&apos;s account, then try again.</source>
        <translation>请选择一个已用会员账号登录的浏览器的 Cookie，然后重试。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The browser&apos;s cookies could not be read.</source>
        <translation>无法读取浏览器的 Cookie。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close that browser and try again, or choose another browser or a cookies.txt file.</source>
        <translation>请关闭该浏览器后重试，或者选择其他浏览器或 cookies.txt 文件。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The site limits requests from this address for now.</source>
        <translation>该网站暂时限制了来自此地址的请求。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wait a few minutes: the queue waits and tries the row once more by itself. If the site still refuses, wait up to an hour, and set a pause between downloads in the settings.</source>
        <translation>请等待几分钟：队列会等待并自动再试一次该项。如果网站仍然拒绝，请等待最多一小时，并在设置中设定两次下载之间的暂停时间。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The video engine has no JavaScript runtime for this site.</source>
        <translation>视频引擎缺少此网站所需的 JavaScript 运行时。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch the engine kit: it brings a current engine with the runtime it needs.</source>
        <translation>请获取引擎套件：它会带来最新的引擎及其所需的运行时。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video engine could not solve the site&apos;s player challenge.</source>
        <translation>视频引擎无法解决该网站的播放器验证。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch or update the engine kit: a current engine with its runtime solves it.</source>
        <translation>请获取或更新引擎套件：带有运行时的最新引擎可以解决此问题。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site refused the video&apos;s data (HTTP error 403).</source>
        <translation>该网站拒绝提供视频数据（HTTP 错误 403）。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch or update the engine kit: the site refuses engines that are out of date.</source>
        <translation>请获取或更新引擎套件：该网站会拒绝过时的引擎。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video engine could not read the site&apos;s page.</source>
        <translation>视频引擎无法读取该网站的页面。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch or update the engine kit: a current engine reads the site as it is today.</source>
        <translation>请获取或更新引擎套件：最新的引擎能读取网站当前的页面。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chosen quality is not available for this video.</source>
        <translation>该视频没有所选的质量。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose another quality (or &quot;Best&quot;) and add the video again.</source>
        <translation>请选择其他质量（或“最高”），然后重新添加该视频。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is private.</source>
        <translation>该视频为私享视频。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the people its owner chose can watch it.</source>
        <translation>只有其所有者选定的人才能观看。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The live event has not begun yet.</source>
        <translation>直播尚未开始。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try again once it has begun.</source>
        <translation>请在直播开始后重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The video is not available in your country.</source>
        <translation>该视频在您所在的国家/地区不可用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site does not show it where you are.</source>
        <translation>该网站不在您所在的地区显示它。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The video has been removed from the site.</source>
        <translation>该视频已从网站上删除。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The converter ffmpeg is missing.</source>
        <translation>缺少转换器 ffmpeg。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install ffmpeg (Debian: the package &quot;ffmpeg&quot;), then try again.</source>
        <translation>请安装 ffmpeg（Debian：软件包“ffmpeg”），然后重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk of the download folder is full.</source>
        <translation>下载文件夹所在的磁盘已满。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make room on it or choose another download folder.</source>
        <translation>请腾出空间，或选择其他下载文件夹。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page was not found (HTTP error 404).</source>
        <translation>找不到该页面（HTTP 错误 404）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site refused access (HTTP error 403).</source>
        <translation>该网站拒绝访问（HTTP 错误 403）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site answered with HTTP error %1.</source>
        <translation>该网站返回了 HTTP 错误 %1。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video engine does not know this address.</source>
        <translation>视频引擎无法识别此地址。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a web address the engine can open.</source>
        <translation>这不是引擎能够打开的网址。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The site could not be found: check the address or the network.</source>
        <translation>找不到该网站：请检查地址或网络。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site refused the connection.</source>
        <translation>该网站拒绝了连接。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site did not answer in time.</source>
        <translation>该网站未及时响应。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is not available.</source>
        <translation>该视频不可用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site does not show it any more, or not to everyone.</source>
        <translation>该网站已不再显示它，或者并非对所有人显示。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The engine&apos;s newest version could not be looked up.</source>
        <translation>无法查询引擎的最新版本。</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Choose Browser Cookies...</source>
        <translation>选择浏览器 Cookie...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch the Engine Kit</source>
        <translation>获取引擎套件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Another Quality</source>
        <translation>选择其他质量</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 %2</source>
        <extracomment>A failure told in plain words: %1 what happened, %2 what to do about it.</extracomment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>EngineKitFetcher</name>
    <message>
        <location filename="../updates/EngineKitFetcher.cpp" line="+39"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>No yt-dlp build fits this machine (%1, %2).</source>
        <translation>没有适合本机的 yt-dlp 版本（%1，%2）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no python3</source>
        <translation>没有 python3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the platform-independent yt-dlp, run by this machine&apos;s %1</source>
        <translation>与平台无关的 yt-dlp，由本机的 %1 运行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the standalone %1 (its own Python inside; this machine has no python3 %2.%3 or newer)</source>
        <translation>独立版 %1（自带 Python；本机缺少 python3，或其版本低于 %2.%3）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the standalone %1 (its own Python inside; this machine&apos;s %2 is older than %3.%4)</source>
        <translation>独立版 %1（自带 Python；本机的 %2 版本低于 %3.%4）</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no JavaScript runtime (Deno publishes none for %1)</source>
        <translation>无 JavaScript 运行时（Deno 未发布适用于 %1 的版本）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; (Deno, the JavaScript runtime the site&apos;s pages need)</source>
        <translation>“%1”（Deno，该网站页面所需的 JavaScript 运行时）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 and %2</source>
        <extracomment>Two things to fetch: %1 the engine, %2 the JavaScript runtime.</extracomment>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, into %2</source>
        <extracomment>%1: what is fetched, %2: the folder it goes into.</extracomment>
        <translation>%1，放入 %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Deno is up to date</source>
        <translation>Deno 已是最新版本</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The folder %1 could not be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The release&apos;s SHA-256 list (%1) has no entry for %2.</source>
        <translation>该发行版的 SHA-256 列表（%1）中没有 %2 的条目。</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+241"/>
        <source>No file can be written in %1.</source>
        <translation>无法在 %1 中写入文件。</translation>
    </message>
    <message>
        <location line="-236"/>
        <source>%1 does not match the SHA-256 digest published with its release.</source>
        <translation>%1 与其发行版公布的 SHA-256 摘要不符。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Downloading %1: %2 of %3</source>
        <translation>正在下载 %1：%2 / %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading %1: %2</source>
        <translation>正在下载 %1：%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloading %1 from %2</source>
        <translation>正在从 %2 下载 %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+21"/>
        <source>%1 could not be written into %2: %3</source>
        <translation>无法将 %1 写入 %2：%3</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>%1 is larger than a SHA-256 list can be.</source>
        <translation>%1 超出了 SHA-256 列表可能的大小。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: no answer from %2 within %L3 s.</source>
        <translation>%1：%2 在 %L3 秒内没有响应。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: the server answered HTTP %2 for %3.</source>
        <translation>%1：服务器对 %3 返回了 HTTP %2。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 arrived incomplete (%2 of %3 bytes).</source>
        <translation>%1 下载不完整（%2 / %3 字节）。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 could not be made executable: %2</source>
        <translation>无法将 %1 设为可执行：%2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>%1 could not be put in place: %2</source>
        <translation>无法将 %1 放到位：%2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Checking the new yt-dlp</source>
        <translation>正在检查新的 yt-dlp</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The downloaded yt-dlp does not run on this machine: %1</source>
        <translation>下载的 yt-dlp 无法在本机上运行：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>exit code %1</source>
        <translation>退出代码 %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The downloaded yt-dlp does not start on this machine: %1</source>
        <translation>下载的 yt-dlp 无法在本机上启动：%1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpacking %1</source>
        <translation>正在解压 %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a readable archive.</source>
        <translation>%1 不是可读取的压缩包。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 holds &quot;%2&quot;, a link or a name outside its folder; it is not used.</source>
        <translation>%1 含有“%2”，这是一个链接或位于其文件夹之外的名称；它不会被使用。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 holds no &quot;deno&quot;.</source>
        <translation>%1 中没有“deno”。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;deno&quot; in %1 cannot be read.</source>
        <translation>无法读取 %1 中的“deno”。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;deno&quot; in %1 is damaged.</source>
        <translation>%1 中的“deno”已损坏。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>deno could not be written into %1: %2</source>
        <translation>无法将 deno 写入 %1：%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;deno&quot; in %1 is shorter than the archive says.</source>
        <translation>%1 中的“deno”比压缩包所标明的要短。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be written into %2.</source>
        <translation>无法将 %1 写入 %2。</translation>
    </message>
</context>
<context>
    <name>EngineLocation</name>
    <message>
        <location filename="../engine/EngineLaunch.cpp" line="+82"/>
        <source>beside the program</source>
        <extracomment>Where the engine in use is: in the program&apos;s own folder.</extracomment>
        <translation>程序旁边</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>engine kit</source>
        <extracomment>Where the engine in use is: the program&apos;s own engine kit.</extracomment>
        <translation>引擎套件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>system (%1)</source>
        <extracomment>Where the engine in use is: %1 its file on the system.</extracomment>
        <translation>系统（%1）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>none</source>
        <extracomment>Where the engine in use is: there is no engine.</extracomment>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>EngineOffer</name>
    <message>
        <location filename="../updates/EngineOffer.cpp" line="+67"/>
        <source>The video engine in use is yt-dlp of unknown version (%1).</source>
        <extracomment>%1: where the engine is (&quot;engine kit&quot;, &quot;system (/usr/bin/yt-dlp)&quot;).</extracomment>
        <translation>正在使用的视频引擎是版本未知的 yt-dlp（%1）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The video engine in use is yt-dlp %1 (%2).</source>
        <extracomment>%1: the engine&apos;s version, %2: where it is (&quot;engine kit&quot;, &quot;system (/usr/bin/yt-dlp)&quot;).</extracomment>
        <translation>正在使用的视频引擎是 yt-dlp %1（%2）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No video engine (yt-dlp) was found on this machine.</source>
        <translation>在本机上未找到视频引擎（yt-dlp）。</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1 It is %n days old; the site changes faster than that.</source>
        <extracomment>%1: which engine is in use; %n: its age in days.</extracomment>
        <translation>
            <numerusform>%1它已有 %n 天未更新，而网站的变化比这更快。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 It cannot update itself: &quot;%2&quot;</source>
        <extracomment>%1: which engine is in use, %2: the engine&apos;s own words.</extracomment>
        <translation>%1它无法自行更新：“%2”</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1

VYK Clipvane can fetch a current engine of its own and keep it up to date: %2.

Download it now?</source>
        <extracomment>%1: what was found about the engine, %2: what would be fetched, and where.</extracomment>
        <translation>%1

VYK Clipvane 可以获取一个属于自己的最新引擎并保持更新：%2。

现在下载吗？</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Don&apos;t ask again at start-up</source>
        <translation>启动时不再询问</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Fetching the video engine...</source>
        <translation>正在获取视频引擎...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Engine</source>
        <translation>视频引擎</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Engine kit: %1</source>
        <extracomment>%1: what was fetched (&quot;yt-dlp 2025.01.01; Deno.&quot;).</extracomment>
        <translation>引擎套件：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The engine kit was not fetched: %1 The engine in use stays as it was.</source>
        <translation>未能获取引擎套件：%1正在使用的引擎保持不变。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fetching into %1</source>
        <translation>正在获取到 %1</translation>
    </message>
</context>
<context>
    <name>EngineProcess</name>
    <message>
        <location filename="../platform/EngineProcess.cpp" line="+124"/>
        <source>an argument holds a NUL character</source>
        <translation>某个参数中含有 NUL 字符</translation>
    </message>
    <message numerus="yes">
        <location line="+52"/>
        <source>it did not start within %n seconds</source>
        <translation>
            <numerusform>它未能在 %n 秒内启动</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineUpdater</name>
    <message>
        <location filename="../app/EngineUpdater.cpp" line="+27"/>
        <source>update the video engine</source>
        <extracomment>Ends the question &quot;A download is running. Stop it and …?&quot;</extracomment>
        <translation>更新视频引擎</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <location filename="../engine/EngineWords.h" line="+78"/>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Already in the folder</source>
        <translation>已在文件夹中</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloaded before</source>
        <translation>以前已下载</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The site limits requests: trying again in %1</source>
        <translation>该网站限制了请求：%1 后重试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking Version</source>
        <translation>正在检查版本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Engine is UPDATED..</source>
        <translation>视频引擎已是最新版本..</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video Engine has been UPDATED..</source>
        <translation>视频引擎已更新..</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Empty search string...</source>
        <translation>搜索内容为空...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a valid URL</source>
        <translation>不是有效的 URL</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The video engine printed &quot;%1&quot; as a duration, which is not a number of seconds.</source>
        <translation>视频引擎输出的时长为“%1”，这不是以秒为单位的数字。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The video engine was not found. It was looked for as &quot;%1&quot; and as &quot;%2&quot; on the PATH.</source>
        <translation>未找到视频引擎。已在 PATH 中查找“%1”和“%2”。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The video engine &quot;%1&quot; could not be started: %2</source>
        <translation>无法启动视频引擎“%1”：%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file may not be run. Make it executable (chmod +x) or fetch the engine again.</source>
        <translation>该文件不允许运行。请将其设为可执行（chmod +x），或重新获取引擎。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The video engine &quot;%1&quot; stopped unexpectedly (signal %2).</source>
        <translation>视频引擎“%1”意外停止（信号 %2）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The video engine &quot;%1&quot; failed (exit code %2).</source>
        <translation>视频引擎“%1”运行失败（退出代码 %2）。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The cookies file &quot;%1&quot; could not be read: %2. Choose it again in the settings.</source>
        <translation>无法读取 Cookie 文件“%1”：%2。请在设置中重新选择。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The cookies file could not be copied to &quot;%1&quot;: %2</source>
        <translation>无法将 Cookie 文件复制到“%1”：%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no private folder could be made there</source>
        <translation>无法在那里创建私有文件夹</translation>
    </message>
</context>
<context>
    <name>FieldProblem</name>
    <message>
        <location filename="../controls/FieldProblem.cpp" line="+22"/>
        <source>Value refused</source>
        <translation>值被拒绝</translation>
    </message>
</context>
<context>
    <name>GetEngine</name>
    <message>
        <location filename="../app/GetEngine.cpp" line="+42"/>
        <source>Fetching %1</source>
        <translation>正在获取 %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The engine kit was not fetched: %1</source>
        <translation>未能获取引擎套件：%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The engine kit in %1 is not whole.</source>
        <translation>%1 中的引擎套件不完整。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The engine kit in %1 is ready: yt-dlp %2</source>
        <translation>%1 中的引擎套件已就绪：yt-dlp %2</translation>
    </message>
</context>
<context>
    <name>GradientBar</name>
    <message>
        <location filename="../controls/GradientBar.cpp" line="+34"/>
        <source>%1%</source>
        <extracomment>The share done of a progress bar; put the sign where your language puts it.</extracomment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>MessageReporter</name>
    <message numerus="yes">
        <location filename="../frontend/MessageReporter.cpp" line="+65"/>
        <source>%n downloads are running</source>
        <translation>
            <numerusform>有 %n 个下载正在进行</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A download is running</source>
        <translation>有一个下载正在进行</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1. Stop them and %2?</source>
        <translation>%1。要停止它们并%2吗？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1. Stop it and %2?</source>
        <translation>%1。要停止它并%2吗？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and 1 more row waits after them. Stop them and %2?</source>
        <translation>%1，其后还有 1 项在等待。要停止它们并%2吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and 1 more row waits after it. Stop it and %2?</source>
        <translation>%1，其后还有 1 项在等待。要停止它并%2吗？</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 and %n more rows wait after them. Stop them and %2?</source>
        <translation>
            <numerusform>%1，其后还有 %n 项在等待。要停止它们并%2吗？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %n more rows wait after it. Stop it and %2?</source>
        <translation>
            <numerusform>%1，其后还有 %n 项在等待。要停止它并%2吗？</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 row is not finished. Remove it with the others?</source>
        <translation>有 1 项尚未完成。要将它与其他项一起移除吗？</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n rows are not finished. Remove them with the others?</source>
        <translation>
            <numerusform>有 %n 项尚未完成。要将它们与其他项一起移除吗？</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 %2</source>
        <extracomment>What happened, then what to do about it: two sentences.</extracomment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>Mp3Decoder</name>
    <message>
        <location filename="../engine/Mp3Decoder.cpp" line="+97"/>
        <source>no MP3 audio found</source>
        <translation>未找到 MP3 音频</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>the audio format changes within the file</source>
        <translation>文件中的音频格式发生了变化</translation>
    </message>
</context>
<context>
    <name>Mp3Encoder</name>
    <message>
        <location filename="../engine/Mp3Encoder.cpp" line="+228"/>
        <location line="+63"/>
        <source>encoder error %1</source>
        <translation>编码器错误 %1</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>the encoder could not be set up</source>
        <translation>无法设置编码器</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the audio ended early</source>
        <translation>音频提前结束</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>no info frame</source>
        <translation>没有信息帧</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>unexpected encoder output</source>
        <translation>编码器输出异常</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>cannot encode %1 Hz with %2 channels</source>
        <translation>无法编码 %1 Hz、%2 声道的音频</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>it could not be written whole; the disk may be full</source>
        <translation>无法完整写入；磁盘可能已满</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+8"/>
        <source>the joined frames do not add up</source>
        <translation>拼接的帧数对不上</translation>
    </message>
</context>
<context>
    <name>NormalizeHook</name>
    <message>
        <location filename="../engine/NormalizeHook.cpp" line="+36"/>
        <source>Not normalized: the title holds a path separator</source>
        <translation>未标准化：标题中含有路径分隔符</translation>
    </message>
</context>
<context>
    <name>Normalizer</name>
    <message>
        <location filename="../engine/Normalizer.cpp" line="+111"/>
        <source>the file changed while it was normalised</source>
        <translation>文件在标准化过程中被更改</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>%1 (%2)</source>
        <extracomment>%1: why the file was not normalised, %2: the detail the decoder, encoder or system gave.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>no MP3 audio found</source>
        <translation>未找到 MP3 音频</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Normalized</source>
        <translation>已标准化</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: file not found</source>
        <translation>未标准化：找不到文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the file could not be read</source>
        <translation>未标准化：无法读取文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: no MP3 audio in the file</source>
        <translation>未标准化：文件中没有 MP3 音频</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the file is silent</source>
        <translation>未标准化：文件无声</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the MP3 encoder failed</source>
        <translation>未标准化：MP3 编码器出错</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: no temporary file could be made</source>
        <translation>未标准化：无法创建临时文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the tag could not be written</source>
        <translation>未标准化：无法写入标签</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the file could not be replaced</source>
        <translation>未标准化：无法替换文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: cancelled</source>
        <translation>未标准化：已取消</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>the temporary folder &quot;%1&quot; does not exist</source>
        <translation>临时文件夹“%1”不存在</translation>
    </message>
</context>
<context>
    <name>OptionInput</name>
    <message>
        <location filename="../engine/DownloadOptions.cpp" line="+34"/>
        <source>&quot;%1&quot; is not a speed. Write a number of bytes a second, with K, M or G for kilo-, mega- or gigabytes: &quot;2M&quot; is 2 megabytes a second.</source>
        <translation>“%1”不是速度。请填写每秒的字节数，可带 K、M 或 G 表示千字节、兆字节或吉字节：“2M”表示每秒 2 兆字节。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Write the proxy as scheme://host:port, for example &quot;socks5://127.0.0.1:9050&quot; or &quot;http://proxy.example:3128&quot; (schemes: http, https, socks4, socks4a, socks5, socks5h).</source>
        <translation>请按 scheme://host:port 的格式填写代理，例如“socks5://127.0.0.1:9050”或“http://proxy.example:3128”（支持的协议：http、https、socks4、socks4a、socks5、socks5h）。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a proxy address. %2</source>
        <extracomment>%1: what the user typed, %2: how to write a proxy address.</extracomment>
        <translation>“%1”不是代理地址。%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A proxy that asks for a name and password cannot be used here: the settings would keep the password as plain text. Use a proxy without a password, for example a local one that signs in for you.</source>
        <translation>此处不能使用需要用户名和密码的代理：设置会以明文保存密码。请使用无需密码的代理，例如一个替您登录的本地代理。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a list of languages. Write language codes separated by commas, for example &quot;en,de&quot;, &quot;en.*&quot; for every kind of English, or &quot;all&quot;.</source>
        <translation>“%1”不是语言列表。请填写以英文逗号分隔的语言代码，例如“en,de”，“en.*”表示所有英语变体，“all”表示所有语言。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Write it as h:mm:ss, m:ss or seconds, for example 1:02:30.</source>
        <translation>请按 h:mm:ss、m:ss 或秒数填写，例如 1:02:30。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a time to start from. %2</source>
        <extracomment>%1: what the user typed, %2: how to write a time.</extracomment>
        <translation>“%1”不是有效的开始时间。%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a time to stop at. %2</source>
        <extracomment>%1: what the user typed, %2: how to write a time.</extracomment>
        <translation>“%1”不是有效的结束时间。%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The part to download cannot end at the very start.</source>
        <translation>要下载的片段不能在最开头就结束。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The part to download must start before it ends: From %1 comes after To %2.</source>
        <extracomment>&quot;From&quot; and &quot;To&quot; are the captions of the time range&apos;s two fields.</extracomment>
        <translation>要下载的片段必须在结束前开始：“开始”%1 晚于“结束”%2。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; is not the address of a SponsorBlock server. Write it as https://host, for example &quot;https://sponsor.ajay.app&quot;.</source>
        <translation>“%1”不是 SponsorBlock 服务器的地址。请按 https://host 的格式填写，例如“https://sponsor.ajay.app”。</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <location filename="../frontend/OptionsPanel.cpp" line="+39"/>
        <source>Normalize 0 Db ( recommended ) </source>
        <translation>标准化到 0 dB（推荐） </translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+14"/>
        <source>Select Quality:</source>
        <translation>选择质量：</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Audio quality</source>
        <translation>音频质量</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Video quality</source>
        <translation>视频质量</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select Format:</source>
        <translation>选择格式：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video format</source>
        <translation>视频格式</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio or video</source>
        <translation>音频或视频</translation>
    </message>
</context>
<context>
    <name>PanelLook</name>
    <message>
        <location filename="../frontend/PanelLook.cpp" line="+28"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List URL</source>
        <translation>列出网址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to Downloads</source>
        <translation>添加到下载</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Search</source>
        <translation>清除搜索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check URL</source>
        <translation>检查网址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update the video engine now</source>
        <translation>立即更新视频引擎</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update the video engine at start</source>
        <translation>启动时更新视频引擎</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VYK Gravotte, the DJ mixing program</source>
        <translation>VYK Gravotte，DJ 混音程序</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VYK Tamsel, the DJ training program</source>
        <translation>VYK Tamsel，DJ 训练程序</translation>
    </message>
</context>
<context>
    <name>QueueFile</name>
    <message>
        <location filename="../engine/QueueFile.cpp" line="+153"/>
        <source>not a download list of this program</source>
        <translation>不是本程序的下载列表</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>row %1 is not a row</source>
        <translation>第 %1 行不是有效的行</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>row %1: &quot;%2&quot; is not a text</source>
        <translation>第 %1 行：“%2”不是文本</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>row %1 has no known state</source>
        <translation>第 %1 行没有已知的状态</translation>
    </message>
</context>
<context>
    <name>QueueKeeper</name>
    <message>
        <location filename="../frontend/QueueKeeper.cpp" line="+40"/>
        <source>The kept download list &quot;%1&quot; could not be read: %2</source>
        <translation>无法读取保存的下载列表“%1”：%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The kept download list could not be read (%1). %2 The download list starts empty.</source>
        <translation>无法读取保存的下载列表（%1）。%2下载列表将从空列表开始。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was set aside as &quot;%1&quot;.</source>
        <translation>它已另存为“%1”。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It could not be set aside.</source>
        <translation>无法将它另存。</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n row(s) of the kept download list were left out: their download commands are not ones this program makes.</source>
        <translation>
            <numerusform>保存的下载列表中有 %n 行被忽略：其下载命令不是本程序生成的。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The download list could not be saved to &quot;%1&quot;: %2. The list in this window goes on as it is, but it comes back at the next start only once that folder can be written again.</source>
        <translation>无法将下载列表保存到“%1”：%2。此窗口中的列表保持不变，但只有当该文件夹重新可写后，它才会在下次启动时恢复。</translation>
    </message>
</context>
<context>
    <name>QueueProgress</name>
    <message>
        <location filename="../engine/QueueProgress.cpp" line="+45"/>
        <source>Downloading %1 of %2 (%3%)</source>
        <extracomment>%1: the running row&apos;s number, %2: the rows in the queue, %3: the share done in per cent.</extracomment>
        <translation>正在下载第 %1 项，共 %2 项（%3%）</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n finished</source>
        <translation>
            <numerusform>%n 项已完成</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n already in the folder</source>
        <translation>
            <numerusform>%n 项已在文件夹中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n downloaded before</source>
        <translation>
            <numerusform>%n 项以前已下载</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n failed</source>
        <translation>
            <numerusform>%n 项失败</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2</source>
        <extracomment>The queue&apos;s counts one after another: %1 the counts so far, %2 the next one.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Queue ended: %1</source>
        <extracomment>%1: what became of the rows (&quot;11 finished, 1 failed&quot;).</extracomment>
        <translation>队列已结束：%1</translation>
    </message>
</context>
<context>
    <name>ReleaseCheck</name>
    <message>
        <location filename="../updates/ReleaseCheck.cpp" line="+78"/>
        <source>Version %1       Date: %2</source>
        <extracomment>The new release: %1 its version, %2 its date, as the release file gives them.</extracomment>
        <translation>版本 %1       日期：%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Do you want to download ? </source>
        <translation>要下载吗？ </translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <location filename="../frontend/ResultsModel.cpp" line="+76"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
</context>
<context>
    <name>RunningCopy</name>
    <message>
        <location filename="../app/RunningCopy.cpp" line="+22"/>
        <source>%1: a copy that is already running did not answer, so it was not brought back; this copy ends.</source>
        <translation>%1：已在运行的副本没有响应，因此未能将其调出；本副本将退出。</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <location filename="../frontend/SearchPanel.cpp" line="+51"/>
        <source>Search on YouTube:</source>
        <translation>在 YouTube 上搜索：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Words to search for; Enter searches (Ctrl+F)</source>
        <translation>要搜索的关键词；按 Enter 搜索（Ctrl+F）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search (Enter in the search box)</source>
        <translation>搜索（在搜索框中按 Enter）</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Results on Search</source>
        <translation>搜索结果数</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stop search</source>
        <translation>停止搜索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop the search</source>
        <translation>停止搜索</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste Video or PlayList URL:</source>
        <translation>粘贴视频或播放列表网址：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video or playlist address; Enter lists it (Ctrl+L)</source>
        <translation>视频或播放列表地址；按 Enter 列出（Ctrl+L）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>List the address (Enter in the address box)</source>
        <translation>列出该地址（在地址框中按 Enter）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All playlist</source>
        <translation>整个播放列表</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SingleVideo</source>
        <translation>单个视频</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Stop listing</source>
        <translation>停止列出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop listing the address</source>
        <translation>停止列出该地址</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double Click on search result to preview video in web browser.</source>
        <translation>双击搜索结果可在网页浏览器中预览视频。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click on Check Box in the search list check / uncheck: Add file to downloads.</source>
        <translation>单击搜索列表中的复选框勾选/取消勾选：将文件添加到下载。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click on Check Box in the header check / uncheck all files int the list.</source>
        <translation>单击表头中的复选框勾选/取消勾选列表中的所有文件。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Search results</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>READY</source>
        <translation>就绪</translation>
    </message>
</context>
<context>
    <name>SinglePanel</name>
    <message>
        <location filename="../frontend/SinglePanel.cpp" line="+27"/>
        <source>Video URL:</source>
        <translation>视频网址：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check the address (Enter in the address box)</source>
        <translation>检查该地址（在地址框中按 Enter）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>From:</source>
        <translation>开始：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To:</source>
        <translation>结束：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>h:mm:ss</source>
        <extracomment>Hours, minutes and seconds as typed in the box; the colons stay.</extracomment>
        <translation>时:分:秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only this part of the video is downloaded: h:mm:ss, m:ss or seconds. Empty: from the start, to the end.</source>
        <translation>只下载视频的这一部分：h:mm:ss、m:ss 或秒数。留空：从开头开始，到结尾为止。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download from</source>
        <translation>下载起点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download to</source>
        <translation>下载终点</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Download / Conversion Progress</source>
        <translation>下载/转换进度</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+14"/>
        <source>READY</source>
        <translation>就绪</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>check this address</source>
        <comment>Stop it and ...?</comment>
        <translation>检查此地址</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>download this video</source>
        <comment>Stop it and ...?</comment>
        <translation>下载此视频</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1.</source>
        <comment>a sentence and its full stop</comment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../app/Startup.cpp" line="+62"/>
        <source>The visual style &quot;%1&quot; could not be loaded.</source>
        <translation>无法加载视觉样式“%1”。</translation>
    </message>
</context>
<context>
    <name>StatusDelegate</name>
    <message>
        <location filename="../frontend/StatusDelegate.cpp" line="+24"/>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extracting Audio ...</source>
        <translation>正在提取音频...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adding ID3V2</source>
        <translation>正在添加 ID3v2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adding Cover</source>
        <translation>正在添加封面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized</source>
        <translation>未标准化</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Already in the folder</source>
        <translation>已在文件夹中</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Retry in %1</source>
        <translation>%1 后重试</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Normalizing</source>
        <translation>正在标准化</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2%</source>
        <extracomment>A stage, then the share of it done in per cent (&quot;Downloading 45%&quot;).</extracomment>
        <translation>%1 %2%</translation>
    </message>
</context>
<context>
    <name>TCompanionDownloadWindow</name>
    <message>
        <location filename="../companions/CompanionWindows.cpp" line="+29"/>
        <source>Descargando Gravotte</source>
        <extracomment>The status as the installer&apos;s download starts (&quot;Downloading Gravotte&quot;).</extracomment>
        <translation>正在下载 Gravotte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DJ mixing program</source>
        <translation>DJ 混音程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DJ mixing program. Not installed on this computer yet. Download the installer and start it from here.</source>
        <translation>DJ 混音程序。尚未安装在此计算机上。下载安装程序并从这里启动它。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Descargando VYK Tamsel</source>
        <extracomment>The status as the installer&apos;s download starts (&quot;Downloading VYK Tamsel&quot;).</extracomment>
        <translation>正在下载 VYK Tamsel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DJ training program</source>
        <translation>DJ 训练程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DJ training program. Not installed on this computer yet. Download the installer and start it from here.</source>
        <translation>DJ 训练程序。尚未安装在此计算机上。下载安装程序并从这里启动它。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Download %1 kb from %2 kb</source>
        <translation>下载 %1 kb / %2 kb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading %1 kb from %2 kb</source>
        <translation>正在下载 %1 kb / %2 kb</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Not installed on this computer yet.</source>
        <translation>尚未安装在此计算机上。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Download the installer and start it from here.</source>
        <translation>下载安装程序并从这里启动它。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DOWNLOAD</source>
        <extracomment>The download button&apos;s caption, in capitals where the language has them.</extracomment>
        <translation>下载</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Installer download</source>
        <translation>下载安装程序</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Error downloading URL: %1</source>
        <translation>下载网址出错：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not the expected installer; it was removed.</source>
        <translation>该文件不是预期的安装程序，已将其删除。</translation>
    </message>
</context>
<context>
    <name>TConfig</name>
    <message>
        <location filename="../settings/TConfig.cpp" line="+37"/>
        <source>The folder name holds a line break and cannot be used as the download folder.</source>
        <translation>该文件夹名称中含有换行符，不能用作下载文件夹。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site may ban an account whose cookies are used. A private window&apos;s cookies are the safer choice: sign in there, save its cookies to a cookies.txt file and close the window.</source>
        <translation>网站可能会封禁其 Cookie 被使用的账号。使用隐私窗口的 Cookie 更为安全：在隐私窗口中登录，将其 Cookie 保存到 cookies.txt 文件，然后关闭该窗口。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The cookies, the pause and the download options could not be saved in the settings store &quot;%1&quot;.</source>
        <translation>无法将 Cookie、暂停时间和下载选项保存到设置存储“%1”中。</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Config</source>
        <extracomment>The settings window&apos;s title.</extracomment>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Download Folder</source>
        <translation>下载文件夹</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the download folder</source>
        <translation>选择下载文件夹</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings pages</source>
        <translation>设置页面</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Watch the clipboard for video addresses</source>
        <translation>监视剪贴板中的视频地址(&amp;W)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A video or playlist address copied in any program is offered in the address box</source>
        <translation>在任何程序中复制的视频或播放列表地址都会出现在地址框中</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download options</source>
        <translation>下载选项</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Cookies</source>
        <translation>Cookie(&amp;C)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <comment>no cookies</comment>
        <translation>无</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From a browser</source>
        <translation>来自浏览器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From a cookies.txt file</source>
        <translation>来自 cookies.txt 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Browser</source>
        <translation>浏览器(&amp;B)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Profile</source>
        <translation>配置文件(&amp;P)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the browser&apos;s default profile</source>
        <translation>浏览器的默认配置文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browser profile</source>
        <translation>浏览器配置文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cookies &amp;file</source>
        <translation>Cookie 文件(&amp;F)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a cookies.txt file (Netscape format)</source>
        <translation>cookies.txt 文件（Netscape 格式）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies file</source>
        <translation>Cookie 文件</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+268"/>
        <source>Choose the cookies file</source>
        <translation>选择 Cookie 文件</translation>
    </message>
    <message>
        <location line="-259"/>
        <source>P&amp;ause between downloads</source>
        <translation>下载间隔(&amp;A)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> s</source>
        <extracomment>After a number of seconds.</extracomment>
        <translation> 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <comment>no pause</comment>
        <translation>无</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause between downloads, in seconds</source>
        <translation>两次下载之间的暂停时间，以秒为单位</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloads at &amp;once</source>
        <translation>同时下载数(&amp;O)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloads at once</source>
        <translation>同时下载数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many rows of the download list are fetched at the same time</source>
        <translation>下载列表中同时下载的项数</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Takes effect the next time Clipvane starts.</source>
        <translation>下次启动 Clipvane 时生效。</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Cookie 文件 (*.txt);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <location filename="../companions/TForm3.cpp" line="+31"/>
        <source>VYK Clipvane Help</source>
        <translation>VYK Clipvane 帮助</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help and documents: the quick-start guide, the user manual, and videos and news on the maker&apos;s channel.</source>
        <translation>帮助和文档：快速入门指南、用户手册，以及制作者频道上的视频和新闻。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Help and documents</source>
        <translation>帮助和文档</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quick-start guide</source>
        <translation>快速入门指南</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User manual</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Videos and news</source>
        <translation>视频和新闻</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clipvane speaks your language through translations in Qt Linguist&apos;s .ts files; to improve one, open it in Qt Linguist and send it to us.</source>
        <translation>Clipvane 通过 Qt Linguist 的 .ts 翻译文件使用您的语言；如需改进某个翻译，请用 Qt Linguist 打开它并发送给我们。</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+2"/>
        <source>OPEN PDF</source>
        <extracomment>Opens a PDF document.</extracomment>
        <translation>打开 PDF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CHANNEL</source>
        <extracomment>Opens the maker&apos;s channel on the video site.</extracomment>
        <translation>频道</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CLOSE</source>
        <extracomment>Closes the help window.</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quick start guide</source>
        <translation>快速入门指南</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual</source>
        <translation>手册</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The maker&apos;s channel</source>
        <translation>制作者的频道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Nothing could open the quick-start guide: no program for PDF documents was found.

%1</source>
        <translation>无法打开快速入门指南：找不到用于 PDF 文档的程序。

%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The quick-start guide is not installed.

&quot;%1&quot; was looked for in:
%2
%3</source>
        <translation>未安装快速入门指南。

已在以下位置查找“%1”：
%2
%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing could open the manual: no program for PDF documents was found.

%1</source>
        <translation>无法打开手册：找不到用于 PDF 文档的程序。

%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The manual is not installed.

&quot;%1&quot; was looked for in:
%2
%3</source>
        <translation>未安装手册。

已在以下位置查找“%1”：
%2
%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing could open the maker&apos;s channel: no web browser was found.

%1</source>
        <translation>无法打开制作者的频道：找不到网页浏览器。

%1</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <location filename="../app/TMain.cpp" line="+57"/>
        <source>Downloads are in progress. Please wait until they finish.</source>
        <translation>正在下载。请等待下载完成。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file selected</source>
        <translation>未选择文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to download: the list is empty.</source>
        <translation>没有可下载的内容：列表为空。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to download: every row is finished.</source>
        <translation>没有可下载的内容：所有项都已完成。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>V. %1</source>
        <extracomment>The video engine&apos;s version.</extracomment>
        <translation>版本 %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Release %1</source>
        <translation>发行版 %1</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Nothing could open the download folder: no file manager was found.</source>
        <translation>无法打开下载文件夹：找不到文件管理器。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Video engine: %1</source>
        <translation>视频引擎：%1</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>close %1</source>
        <extracomment>Ends the question &quot;A download is running. Stop it and …?&quot;; %1 is the program&apos;s name.</extracomment>
        <translation>关闭 %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The link waits in the address box until the downloads end.</source>
        <translation>该链接会在地址框中等待，直到下载结束。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>list this link</source>
        <extracomment>Ends the question &quot;A download is running. Stop it and …?&quot;</extracomment>
        <translation>列出此链接</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 The results shown are older.</source>
        <extracomment>%1 is the sentence that says why the listing failed.</extracomment>
        <translation>%1当前显示的是较早的结果。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The address copied is in the address box: List URL lists it.</source>
        <translation>复制的地址已在地址框中：“列出网址”可列出它。</translation>
    </message>
    <message>
        <location filename="../app/TMainFrame.cpp" line="+213"/>
        <source>Download Folder</source>
        <translation>下载文件夹</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Change</source>
        <extracomment>Changes the download folder.</extracomment>
        <translation>更改</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Download Directory</source>
        <translation>打开下载文件夹</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Video Engine</source>
        <translation>视频引擎</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Update the video engine at start</source>
        <translation>启动时更新视频引擎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto update</source>
        <translation>自动更新</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Search and Paste URLs</source>
        <translation>搜索和粘贴网址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloads (Start and Cancel)</source>
        <translation>下载（开始和取消）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search or downloads</source>
        <translation>搜索或下载</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Search on YouTube and Multiple Downloads</source>
        <translation>在 YouTube 上搜索和批量下载</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Download</source>
        <translation>单个下载</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The look &quot;%1&quot; could not be loaded.</source>
        <translation>无法加载外观“%1”。</translation>
    </message>
</context>
<context>
    <name>Tsplashform</name>
    <message>
        <location filename="../app/Tsplashform.cpp" line="+39"/>
        <source>%1 splash</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 启动画面</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save videos, or only their sound</source>
        <translation>保存视频，或只保存其声音</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Release %1</source>
        <translation>发行版 %1</translation>
    </message>
</context>
</TS>
